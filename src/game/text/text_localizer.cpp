/*
 * At scene start the system language picks at most one stored version, whose string and size
 * replace those on the object's text. start() takes it from versionsIn(), so what it shows is what
 * TextSource reports.
 */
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

std::vector<TextVersion> TextLocalizer::versionsIn(platform::Language language) const {
    using platform::Language;
    const engine::Text* text = gameObject().getComponent<engine::Text>();
    switch (language) {
        case Language::Korean: return {{text, "", koreanText, koreanFontSize}};
        case Language::ChineseTraditional: return {{text, "", ChineseText, ChineseFontSize}};
        case Language::Japanese: return {{text, "", JapaneseText, JapaneseFontSize}};
        // English, Simplified Chinese and a bare "zh" (Language::Chinese) land here too; the empty
        // list makes start() return before it touches the text.
        default: return {};
    }
}

// An object without a text stops here only when its language has a version:
// nothing changes then.
void TextLocalizer::start() {
    std::vector<TextVersion> versions = versionsIn(services().device->systemLanguage());
    if (versions.empty()) return;
    engine::Ref<engine::Text> text = gameObject().getComponent<engine::Text>();
    text->setText(versions.front().text);
    if (versions.front().fontSize != 0) text->setFontSize(versions.front().fontSize);
}

}  // namespace game
