#pragma once

#include <string_view>

#include "platform/display.h"

namespace platform::sim {

// Boxes and labels of the stand-ins' screens, in canvas units (centre, size).
struct Box {
    float x = 0, y = 0, width = 0, height = 0;
    bool contains(float px, float py) const;
};

void addBox(DisplayList& list, const Box& box, Rgba color, std::string_view picture = {});
// One line of ASCII text centred on (x, y).
TextDraw label(std::string_view text, float x, float y, int fontSize, Rgba color = {});
void addLabel(DisplayList& list, std::string_view text, float x, float y, int fontSize, Rgba color = {});
// A box with a centred label: the stand-ins' buttons.
void addButton(DisplayList& list, const Box& box, std::string_view label, Rgba color);

inline constexpr float kCanvasWidth = 1080, kCanvasHeight = 1920;

}  // namespace platform::sim
