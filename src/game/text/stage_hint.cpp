#include "game/text/stage_hint.h"

#include "engine/game_object.h"
#include "engine/registry.h"
#include "engine/ui/text.h"
#include "game/kelo_flag_manager.h"

namespace game {

KELO_REGISTER(StageHint) {
    KELO_FIELD(doneFlags);
    KELO_FIELD(lostFlags);
    KELO_FIELD(englishHints);
    KELO_FIELD(japaneseHints);
    KELO_FIELD(koreanHints);
    KELO_FIELD(chineseHints);
}

namespace {
bool isSet(const std::vector<bool>& flags, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < flags.size() && flags[static_cast<std::size_t>(index)];
}
}  // namespace

std::size_t StageHint::currentStage() const {
    const std::vector<bool>& flags = keloFlagManager::Instance().flags;
    for (std::size_t i = 0; i < doneFlags.size(); ++i) {
        int lost = i < lostFlags.size() ? lostFlags[i] : -1;
        if (doneFlags[i] < 0 || (!isSet(flags, doneFlags[i]) && !isSet(flags, lost))) return i;
    }
    return doneFlags.empty() ? 0 : doneFlags.size() - 1;
}

const std::vector<std::string>& StageHint::hintsIn(platform::Language language) const {
    switch (language) {
        case platform::Language::Japanese: return japaneseHints;
        case platform::Language::Korean: return koreanHints;
        case platform::Language::ChineseTraditional: return chineseHints;
        default: return englishHints;
    }
}

std::vector<TextVersion> StageHint::versionsIn(platform::Language language) const {
    std::vector<TextVersion> out;
    const engine::Text* text = gameObject().getComponent<engine::Text>();
    const std::vector<std::string>& hints = hintsIn(language);
    for (std::size_t i = 0; i < hints.size(); ++i) out.push_back({text, "hint " + std::to_string(i), hints[i], 0});
    return out;
}

void StageHint::start() { text_ = gameObject().getComponent<engine::Text>(); }

// The flags change only through taps, so the text is set again only when
// the stage moves on.
void StageHint::update() {
    std::size_t stage = currentStage();
    if (stage == shown_) return;
    shown_ = stage;
    const std::vector<std::string>& hints = hintsIn(services().device->systemLanguage());
    text_->setText(stage < hints.size() ? hints[stage] : std::string());
}

}  // namespace game
