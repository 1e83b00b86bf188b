#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/operation.h"

namespace engine {

// A horizontal slider over its object's size. Moving it (a tap or drag of the
// player, or a script) calls its bindings; setting the value from code does
// not. The range is the scene's.
class Slider : public Component {
    KELO_COMPONENT(Slider)

    TapRole tapRole() const override { return TapRole::Slider; }

    float minValue = 0;
    float maxValue = 1;
    std::vector<Binding> onValueChanged;

    float value() const { return value_; }
    void setValue(float v);
    // The player moved the handle to `v`; the bindings run in the next frame.
    void slideTo(float v);
    // The player touched the bar at canvas x.
    void slideToPoint(float canvasX);
    float fraction() const;
    void draw(DrawContext& ctx) override;

private:
    float value_ = 0;
};

}  // namespace engine
