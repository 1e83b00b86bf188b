/*
 * Turns boxes and single lines of text into display list items for the simulated screens.
 * Coordinates have their origin at the canvas centre with y pointing up, and positions name the
 * centre of a box or label. Text is laid out with estimated font metrics, so no font has to be
 * loaded.
 */
#include "platform/sim/overlay_drawing.h"

#include <algorithm>
#include <cmath>

namespace platform::sim {

// Points on the edge count as inside: a 10 by 10 box at (0, 0) contains (5, -5).
bool Box::contains(float px, float py) const {
    return std::fabs(px - x) <= width / 2 && std::fabs(py - y) <= height / 2;
}

void addBox(DisplayList& list, const Box& box, Rgba color, std::string_view picture) {
    ImageDraw draw;
    draw.picture = std::string(picture);
    draw.x = box.x;
    draw.y = box.y;
    draw.width = box.width;
    draw.height = box.height;
    draw.color = color;
    list.items.push_back(draw);
}

TextDraw label(std::string_view text, float x, float y, int fontSize, Rgba color) {
    static const EstimatedFontMetrics metrics;
    float width = 0;
    // The full width is needed before the first glyph can be placed, so the text is walked twice.
    // The cast keeps bytes above 127 from turning negative where char is signed.
    for (char c : text) width += metrics.advance(static_cast<unsigned char>(c), fontSize);
    float top = y + metrics.lineHeight(fontSize) / 2, bottom = y - metrics.lineHeight(fontSize) / 2;
    // Clamps first, then rounds to the nearest step: 0.5 becomes 128, and 1.2 becomes 255 instead
    // of overflowing the byte.
    auto byte = [](float f) { return static_cast<std::uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f); };
    auto mesh = std::make_shared<TextMesh>();
    float left = x - width / 2;
    for (char c : text) {
        char32_t glyph = static_cast<unsigned char>(c);
        float w = metrics.advance(glyph, fontSize);
        // Four corners for each glyph, clockwise from the top left.
        for (auto [vx, vy] : {std::pair{left, top}, {left + w, top}, {left + w, bottom}, {left, bottom}})
            mesh->push_back({vx, vy, byte(color.r), byte(color.g), byte(color.b), byte(color.a), glyph});
        left += w;
    }
    return TextDraw{std::move(mesh), 0, 0, fontSize};
}

void addLabel(DisplayList& list, std::string_view text, float x, float y, int fontSize, Rgba color) {
    list.items.push_back(label(text, x, y, fontSize, color));
}

void addButton(DisplayList& list, const Box& box, std::string_view label, Rgba color) {
    addBox(list, box, color);
    addLabel(list, label, box.x, box.y, 48);
}

}  // namespace platform::sim
