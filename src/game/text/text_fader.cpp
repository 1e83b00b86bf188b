#include "game/text/text_fader.h"

#include "engine/game_object.h"
#include "engine/registry.h"

namespace game {

KELO_REGISTER(TextFader) {
    KELO_FIELD(IgnoreWhiteSpaces);
    KELO_FIELD(StartOnEnable);
    KELO_FIELD(CharFadeDuration);
    KELO_OPTIONAL_FIELD(CharLimiter);
    KELO_OPTIONAL_FIELD(CharFader);
    KELO_OP(PerformAnimation);
}

namespace {
template <class Effect>
void findOrAdd(engine::GameObject& object, engine::Ref<Effect>& effect) {
    if (!effect) effect = object.getComponent<Effect>();
    if (!effect) effect = &object.addComponent<Effect>();
}
}  // namespace

void TextFader::onEnable() {
    findOrAdd(gameObject(), CharLimiter);
    findOrAdd(gameObject(), CharFader);
    CharLimiter->setEnabled(true);
    CharFader->setEnabled(true);
    text = gameObject().getComponent<engine::Text>();
    if (StartOnEnable) PerformAnimation();
}

// The text is drawn in full and at its own opacity again. When the scene goes
// the effects may already be gone.
void TextFader::onDisable() {
    if (auto* limiter = CharLimiter.get()) limiter->setEnabled(false);
    if (auto* fader = CharFader.get()) fader->setEnabled(false);
}

void TextFader::PerformAnimation() {
    currentLetterIndex = 0;
    currentCharFadeTime = 0;
}

// The string is read afresh every frame, so a text changed mid-reveal is
// revealed up to its new length.
void TextFader::update() {
    const std::u32string& letters = text->characters();
    auto length = static_cast<std::int32_t>(letters.size());
    if (IgnoreWhiteSpaces) {
        while (currentLetterIndex < length && letters[static_cast<std::size_t>(currentLetterIndex)] == U' ')
            ++currentLetterIndex;
        if (currentLetterIndex >= length) return;
    }
    CharLimiter->setNumberOfLetters(currentLetterIndex + 1);
    currentCharFadeTime += deltaTime();
    float t = currentCharFadeTime / CharFadeDuration;
    if (t < 1) {
        CharFader->SetCharAlpha(currentLetterIndex, static_cast<std::uint8_t>(static_cast<std::int32_t>(t * 255.0f)));
        return;
    }
    CharFader->SetCharAlpha(currentLetterIndex, 255);
    ++currentLetterIndex;
    currentCharFadeTime = 0;
    if (currentLetterIndex >= length) setEnabled(false);
}

}  // namespace game
