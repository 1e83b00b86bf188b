/*
 * Ties the music player to its flag, its slider and its window. On start the slider takes over the
 * player's volume and the flag decides between playing and stopping. The play and stop operations
 * act on the player and then update the flag, so the next start follows the last choice.
 */
#include "game/sebgm/bgm_manager_kelo.h"

#include "engine/registry.h"
#include "engine/world.h"
#include "game/flags.h"
#include "game/kelo_audio_manager.h"
#include "game/move/window_positions.h"

namespace game {

namespace {
constexpr float kSlide = 0.8f;
constexpr float kWindowHiddenX = window::kMusicHidden;
}  // namespace

KELO_REGISTER(BgmManagerKelo) {
    KELO_FIELD(BgmWindow);
    KELO_FIELD(BgmPlayer);
    KELO_FIELD(slider3);
    KELO_OP(BgmPlay);
    KELO_OP(BgmStop);
    KELO_OP(SetVolume);
    KELO_OP(click_slider);
    KELO_OP(OpenBgmWindow);
    KELO_OP(CloseBgmWindow);
}

void BgmManagerKelo::start() {
    slider3->setValue(BgmPlayer->getVolume());
    if (flag::isSet(flag::kMusicOff)) BgmPlayer->Stop();
    else BgmPlayer->Play();
}

void BgmManagerKelo::BgmPlay() {
    BgmPlayer->Play();
    flag::set(flag::kMusicOff, false);
}

void BgmManagerKelo::BgmStop() {
    BgmPlayer->Stop();
    flag::set(flag::kMusicOff, true);
}

void BgmManagerKelo::SetVolume(float vol) { BgmPlayer->setVolume(vol); }
// Reads the slider itself, while SetVolume takes the value as its argument.
void BgmManagerKelo::click_slider() { BgmPlayer->setVolume(slider3->value()); }

void BgmManagerKelo::OpenBgmWindow() {
    keloAudioManager::Instance().PlaySE(8);
    world().tweens().moveLocal(*BgmWindow, {0, 0, 0}, kSlide);
}

void BgmManagerKelo::CloseBgmWindow() {
    keloAudioManager::Instance().PlaySE(8);
    world().tweens().moveLocal(*BgmWindow, {kWindowHiddenX, 0, 0}, kSlide);
}

}  // namespace game
