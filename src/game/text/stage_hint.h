#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "game/text/text_source.h"

namespace engine {
class Text;
}

namespace game {

// The hint window's advice for where the player stands. The scene lists the
// stages in the order the rooms are best solved: the flag that marks each
// stage done, a flag that makes it impossible (-1 for none; a stage that can
// no longer be done is passed over) and its hint in English, Japanese, Korean
// and Traditional Chinese. The text shows the hint of the first stage not yet
// done; the last stage, with flag -1, is shown once every other is done.
class StageHint : public engine::Component, public TextSource {
    KELO_COMPONENT(StageHint)

    std::vector<int> doneFlags;
    std::vector<int> lostFlags;
    std::vector<std::string> englishHints;
    std::vector<std::string> japaneseHints;
    std::vector<std::string> koreanHints;
    std::vector<std::string> chineseHints;  // Traditional Chinese

    // The stage whose hint shows: the first one neither done nor lost.
    std::size_t currentStage() const;
    // Every stage's hint, named "hint N" by its place in the table.
    std::vector<TextVersion> versionsIn(platform::Language language) const override;

protected:
    void start() override;
    void update() override;

private:
    const std::vector<std::string>& hintsIn(platform::Language language) const;

    engine::Ref<engine::Text> text_;
    std::size_t shown_ = static_cast<std::size_t>(-1);
};

}  // namespace game
