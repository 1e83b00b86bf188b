#pragma once

#include <string>

#include "engine/component.h"

namespace game {

// Swaps the text on its object (and, when a size is given, its font size) for
// the Japanese, Korean or Traditional Chinese version at scene start. Every
// other language keeps the text the scene gave, which is the default version.
class TextLocalizer : public engine::Component {
    KELO_COMPONENT(TextLocalizer)

    std::string JapaneseText;
    int JapaneseFontSize = 0;  // 0 leaves the font size as it is
    std::string koreanText;
    int koreanFontSize = 0;
    std::string ChineseText;  // Traditional Chinese
    int ChineseFontSize = 0;

protected:
    void start() override;
};

}  // namespace game
