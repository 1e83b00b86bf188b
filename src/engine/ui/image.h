#pragma once

#include <string>

#include "engine/component.h"
#include "engine/math.h"
#include "platform/display.h"

namespace engine {

// A picture filling its object's size. Its enabled flag is whether it is
// drawn; the fill amount draws only a part of it, from the left, as a bar.
// What it shows changes through the setters, which tell the world to list
// the frame again. A raycast target takes taps meant for what lies under it.
class Image : public Component {
    KELO_COMPONENT(Image)

    bool raycastTarget = true;
    TapRole tapRole() const override { return raycastTarget ? TapRole::Picture : TapRole::None; }

    const platform::SharedString& picture() const { return picture_; }
    void setPicture(platform::SharedString picture);
    const Color& color() const { return color_; }
    void setColor(Color color);
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float fill);

    const char* enabledTraceKind() const override { return "image"; }
    void draw(DrawContext& ctx) override;

private:
    platform::SharedString picture_;
    Color color_;
    float fillAmount_ = 1;
};

}  // namespace engine
