#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "game/text/text_source.h"

namespace engine {
class Text;
}

namespace game {

// The hint window's advice for where the player stands. The scene lists the
// stages in the order the rooms are best solved. A stage is done once any of
// its done flags is set (a later step that makes it moot counts), and passed
// over once any of its lost flags is set (it can no longer be done, or the
// other route to the same end was taken); the table names only flags that
// play never clears, so the stage shown never goes back. The last stage, with
// no done flag, shows once every other is done or lost. The stages that lead
// to ending 1 alone are passed over once the player has seen it, so that a
// player who goes on after it is led towards ending 2; the stages for a
// player who has seen ending 2 (the tunnel lost in this game) are passed
// over until then.
//
// Each stage has two texts per language, a nudge (where to look, what is
// odd) and a step (what to do). The window first shows the nudge; More shows
// the step. Reopening the window, or a new stage, starts at the nudge again.
class StageHint : public engine::Component, public TextSource {
    KELO_COMPONENT(StageHint)

    std::vector<std::vector<int>> doneFlags;
    std::vector<std::vector<int>> lostFlags;
    std::vector<int> ending1Stages;       // indices of the stages that lead to ending 1 alone
    std::vector<int> afterEnding2Stages;  // indices of the stages only for a player who has seen ending 2
    // Per stage: {nudge, step}.
    std::vector<std::vector<std::string>> englishHints;
    std::vector<std::vector<std::string>> japaneseHints;
    std::vector<std::vector<std::string>> koreanHints;
    std::vector<std::vector<std::string>> chineseHints;  // Traditional Chinese
    std::vector<std::vector<std::string>> simplifiedChineseHints;
    engine::Ref<engine::Text> step;        // shows the step, in place of the More button
    engine::Ref<engine::GameObject> more;  // the More button

    // With these flags set (the flag store's, or a state the solver plays).
    bool done(std::size_t stage, const std::vector<bool>& flags) const;
    bool lost(std::size_t stage, const std::vector<bool>& flags) const;
    // The stage whose hint shows: the first one neither done nor lost.
    std::size_t currentStage() const;
    // Every stage's nudge and step, named "hint N nudge" and "hint N step".
    std::vector<TextVersion> versionsIn(platform::Language language) const override;

    void More();
    // Back to the nudge, as the window opens.
    void ShowNudge();

protected:
    void start() override;
    void update() override;

private:
    const std::vector<std::vector<std::string>>& hintsIn(platform::Language language) const;
    const std::string& hintText(std::size_t part) const;

    bool passedOver(std::size_t stage, const std::vector<bool>& flags) const;

    engine::Ref<engine::Text> nudge_;
    bool ending1Seen_ = false;
    bool ending2Seen_ = false;
    std::size_t shown_ = static_cast<std::size_t>(-1);
};

}  // namespace game
