#include "game/move/fill_image_script.h"

#include <algorithm>

#include "engine/registry.h"

namespace game {

namespace {
constexpr float kStepPerFrame = 0.003f;
constexpr float kSnapToFull = 0.95f;
}  // namespace

KELO_REGISTER(FillImageScript) { KELO_FIELD(image); }

// The picture keeps its fill within 0..1, whatever the scene started it at.
void FillImageScript::update() {
    float fill = std::clamp(image->fillAmount(), 0.0f, 1.0f) + kStepPerFrame;
    if (fill >= kSnapToFull) fill = 1;
    image->setFillAmount(fill);
}

}  // namespace game
