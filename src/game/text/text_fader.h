#pragma once

#include <cstdint>

#include "engine/component.h"
#include "engine/ui/text.h"
#include "game/text/char_fader.h"
#include "game/text/char_limiter.h"

namespace game {

// Reveals the text on its object one letter at a time, each letter fading in
// over CharFadeDuration before the next is drawn. It drives a CharLimiter and
// a CharFader on the same object, adding them when they are missing.
class TextFader : public engine::Component {
    KELO_COMPONENT(TextFader)

    bool IgnoreWhiteSpaces = true;  // spaces (code 32) take no time
    bool StartOnEnable = true;      // enabling starts again at the first letter
    float CharFadeDuration = 0.1f;  // seconds for one letter
    engine::Ref<game::CharLimiter> CharLimiter;
    engine::Ref<game::CharFader> CharFader;

    // Starts the reveal again from the first letter.
    void PerformAnimation();

    int letterIndex() const { return currentLetterIndex; }

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    engine::Ref<engine::Text> text;
    std::int32_t currentLetterIndex = 0;
    float currentCharFadeTime = 0;
};

}  // namespace game
