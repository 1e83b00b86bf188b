#pragma once

#include <cmath>

namespace platform::sdl {

inline constexpr float kCanvasWidth = 1080;
inline constexpr float kCanvasHeight = 1920;

struct Point {
    float x = 0, y = 0;
};

// Where the design canvas sits in a window or picture of some pixel size:
// scaled to fit whole, centred, with black bars on the two other sides.
struct Letterbox {
    float scale = 1;
    float left = 0, top = 0;  // pixel position of the canvas's top-left corner

    static Letterbox fit(int pixelWidth, int pixelHeight);
    // Canvas units (origin in the centre, y up) to pixels (origin top-left, y down).
    Point toPixels(float canvasX, float canvasY) const;
    // Pixels to canvas units; points on the bars land outside the canvas.
    Point toCanvas(float pixelX, float pixelY) const;
    // In the header, so that tools which never open a window (the script
    // reader, its fuzz target) hold points to the window's rule.
    bool onCanvas(Point canvas) const {
        return std::fabs(canvas.x) <= kCanvasWidth / 2 && std::fabs(canvas.y) <= kCanvasHeight / 2;
    }
};

}  // namespace platform::sdl
