#pragma once

#include <string>

#include "engine/component.h"
#include "game/text/text_source.h"

namespace game {

// Swaps the text on its object (and, when a size is given, its font size) for
// the Japanese, Korean or Traditional Chinese version at scene start. Every
// other language keeps the text the scene gave, which is the default version.
class TextLocalizer : public engine::Component, public TextSource {
    KELO_COMPONENT(TextLocalizer)

    std::string JapaneseText;
    int JapaneseFontSize = 0;  // 0 leaves the font size as it is
    std::string koreanText;
    int koreanFontSize = 0;
    std::string ChineseText;  // Traditional Chinese
    int ChineseFontSize = 0;

    std::vector<TextVersion> versionsIn(platform::Language language) const override;

protected:
    void start() override;
};

}  // namespace game
