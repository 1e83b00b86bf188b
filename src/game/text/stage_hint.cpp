/*
 * Picks the hint that fits the player's progress and shows it in the device's language. A stage is
 * an index into tables set in the scene; update looks for the first stage that is neither done nor
 * passed over, and when it differs from the one shown, sets the nudge text and hides the step.
 * More then fills in the step and hides its own button. The start step has to run before update,
 * since it fetches the text component that update writes to.
 */
#include "game/text/stage_hint.h"

#include <algorithm>

#include "engine/registry.h"
#include "engine/ui/text.h"
#include "game/endings_seen.h"
#include "game/kelo_flag_manager.h"
#include "platform/platform.h"

namespace game {

KELO_REGISTER(StageHint) {
    KELO_FIELD(doneFlags);
    KELO_FIELD(lostFlags);
    KELO_FIELD(ending1Stages);
    KELO_FIELD(afterEnding2Stages);
    KELO_FIELD(englishHints);
    KELO_FIELD(japaneseHints);
    KELO_FIELD(koreanHints);
    KELO_FIELD(chineseHints);
    KELO_FIELD(simplifiedChineseHints);
    KELO_FIELD(step);
    KELO_FIELD(more);
    KELO_OP(More);
}

namespace {

constexpr std::size_t kNudge = 0;
constexpr std::size_t kStep = 1;

// A stage without a row and an index outside the flag store both count as not set, so a table may
// have fewer rows than there are stages.
bool anySet(const std::vector<std::vector<int>>& table, std::size_t stage, const std::vector<bool>& flags) {
    if (stage >= table.size()) return false;
    return std::any_of(table[stage].begin(), table[stage].end(), [&](int index) {
        return index >= 0 && static_cast<std::size_t>(index) < flags.size() && flags[static_cast<std::size_t>(index)];
    });
}

bool listed(const std::vector<int>& stages, std::size_t stage) {
    return std::find(stages.begin(), stages.end(), static_cast<int>(stage)) != stages.end();
}

}  // namespace

bool StageHint::done(std::size_t stage, const std::vector<bool>& flags) const {
    return anySet(doneFlags, stage, flags);
}

bool StageHint::lost(std::size_t stage, const std::vector<bool>& flags) const {
    return anySet(lostFlags, stage, flags);
}

// A stage is skipped if one of its lost flags is set, if it is in ending1Stages and ending 1 has
// been seen, or if it is in afterEnding2Stages and ending 2 has not been seen.
bool StageHint::passedOver(std::size_t stage, const std::vector<bool>& flags) const {
    return lost(stage, flags) || (ending1Seen_ && listed(ending1Stages, stage)) ||
           (!ending2Seen_ && listed(afterEnding2Stages, stage));
}

std::size_t StageHint::currentStage() const {
    const std::vector<bool>& flags = keloFlagManager::Instance().flags;
    // With stages 0 and 1 done and stage 2 lost, the result is 3. When no stage is left open the
    // last one is returned, and an empty table gives 0.
    for (std::size_t i = 0; i < doneFlags.size(); ++i)
        if (!done(i, flags) && !passedOver(i, flags)) return i;
    return doneFlags.empty() ? 0 : doneFlags.size() - 1;
}

const std::vector<std::vector<std::string>>& StageHint::hintsIn(platform::Language language) const {
    switch (language) {
        case platform::Language::Japanese: return japaneseHints;
        case platform::Language::Korean: return koreanHints;
        case platform::Language::ChineseTraditional: return chineseHints;
        case platform::Language::ChineseSimplified: return simplifiedChineseHints;
        default: return englishHints;
    }
}

std::vector<TextVersion> StageHint::versionsIn(platform::Language language) const {
    std::vector<TextVersion> out;
    // Both arrays are indexed by the part of a hint row, so their order must match kNudge and
    // kStep.
    const engine::Text* targets[] = {gameObject().getComponent<engine::Text>(), step.get()};
    const char* parts[] = {" nudge", " step"};
    const std::vector<std::vector<std::string>>& hints = hintsIn(language);
    for (std::size_t i = 0; i < hints.size(); ++i)
        for (std::size_t part = 0; part < hints[i].size() && part < 2; ++part)
            out.push_back({targets[part], "hint " + std::to_string(i) + parts[part], hints[i][part], 0});
    return out;
}

const std::string& StageHint::hintText(std::size_t part) const {
    // The function returns a reference, so the empty text must outlive the call.
    static const std::string none;
    const std::vector<std::vector<std::string>>& hints = hintsIn(services().device->systemLanguage());
    if (shown_ >= hints.size() || part >= hints[shown_].size()) return none;
    return hints[shown_][part];
}

void StageHint::start() {
    nudge_ = gameObject().getComponent<engine::Text>();
    if (platform::Preferences* prefs = services().preferences) {
        ending1Seen_ = endingSeen(*prefs, 1);
        ending2Seen_ = endingSeen(*prefs, 2);
    }
}

// The flags change only through taps, so the texts are set again only when
// the stage moves on.
void StageHint::update() {
    std::size_t stage = currentStage();
    if (stage == shown_) return;
    shown_ = stage;
    nudge_->setText(hintText(kNudge));
    // Closes a step that was opened for the previous stage, whose text would otherwise stay up
    // beside the new nudge.
    ShowNudge();
}

// The step and the More button take turns in one place.
void StageHint::More() {
    step->setText(hintText(kStep));
    step->gameObject().setActive(true);
    more->setActive(false);
}

void StageHint::ShowNudge() {
    step->gameObject().setActive(false);
    more->setActive(true);
}

}  // namespace game
