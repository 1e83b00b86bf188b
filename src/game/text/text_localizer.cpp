#include "game/text/text_localizer.h"

#include "engine/game_object.h"
#include "engine/registry.h"
#include "engine/ui/text.h"

namespace game {

KELO_REGISTER(TextLocalizer) {
    KELO_FIELD(JapaneseText);
    KELO_FIELD(JapaneseFontSize);
    KELO_FIELD(koreanText);
    KELO_FIELD(koreanFontSize);
    KELO_FIELD(ChineseText);
    KELO_FIELD(ChineseFontSize);
}

// An object without a text stops here only when its language has a version:
// nothing changes then.
void TextLocalizer::start() {
    using platform::Language;
    engine::Ref<engine::Text> text = gameObject().getComponent<engine::Text>();
    struct Version {
        Language language;
        const std::string& text;
        int fontSize;
    };
    const Version versions[] = {{Language::Korean, koreanText, koreanFontSize},
                                {Language::ChineseTraditional, ChineseText, ChineseFontSize},
                                {Language::Japanese, JapaneseText, JapaneseFontSize}};
    for (const Version& v : versions) {
        if (services().device->systemLanguage() != v.language) continue;
        text->setText(v.text);
        if (v.fontSize != 0) text->setFontSize(v.fontSize);
    }
}

}  // namespace game
