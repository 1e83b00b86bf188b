/*
 * Converts between the 1080 x 1920 canvas and window pixels; toPixels and toCanvas are inverses
 * for the same box.
 */
#include "platform/sdl/letterbox.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

Letterbox Letterbox::fit(int pixelWidth, int pixelHeight) {
    // At least one pixel each way keeps scale above zero, since toCanvas divides by it.
    float w = static_cast<float>(std::max(pixelWidth, 1));
    float h = static_cast<float>(std::max(pixelHeight, 1));
    Letterbox box;
    // A 1920 x 1080 window gives min(1.78, 0.5625) = 0.5625, so the canvas is 607.5 pixels wide
    // and left is 656.25.
    box.scale = std::min(w / kCanvasWidth, h / kCanvasHeight);
    box.left = (w - kCanvasWidth * box.scale) / 2;
    box.top = (h - kCanvasHeight * box.scale) / 2;
    return box;
}

Point Letterbox::toPixels(float canvasX, float canvasY) const {
    return {left + (canvasX + kCanvasWidth / 2) * scale, top + (kCanvasHeight / 2 - canvasY) * scale};
}

Point Letterbox::toCanvas(float pixelX, float pixelY) const {
    return {(pixelX - left) / scale - kCanvasWidth / 2, kCanvasHeight / 2 - (pixelY - top) / scale};
}

}  // namespace platform::sdl
