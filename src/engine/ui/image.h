#pragma once

#include <string>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

// A picture filling its object's size. Its enabled flag is whether it is
// drawn; `fillAmount` draws only a part of it, from the left, as a bar.
// A raycast target takes taps meant for what lies under it.
class Image : public Component {
    KELO_COMPONENT(Image)

    std::string picture;
    Color color;
    float fillAmount = 1;
    bool raycastTarget = true;

    const char* enabledTraceKind() const override { return "image"; }
    void draw(DrawContext& ctx) override;
};

}  // namespace engine
