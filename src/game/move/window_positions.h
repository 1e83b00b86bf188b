#pragma once

// Where each window and dialog rests while hidden (local x; y and z stay 0).
// The scenes place every one of them there from the outset, and the content
// check holds them to it.
namespace game::window {

constexpr float kStoryHidden = -7500;
constexpr float kHowtoHidden = -3000;
constexpr float kMenuHidden = 3000;
constexpr float kSnsHidden = -6500;
constexpr float kHintHidden = -9000;
constexpr float kTitleBackHidden = 6500;
constexpr float kMusicHidden = -4500;
constexpr float kQuitDialogHidden = 4500;
constexpr float kTitleDialogHidden = 6500;

}  // namespace game::window
