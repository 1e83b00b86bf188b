#pragma once

#include <algorithm>
#include <limits>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    bool operator==(const Vec2&) const = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    bool operator==(const Vec3&) const = default;
    Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
};

// An upright rectangle of canvas units, from (minX, minY) to (maxX, maxY);
// empty when it holds nothing.
struct Extent {
    float minX = 1, minY = 1, maxX = -1, maxY = -1;

    static Extent around(float halfWidth, float halfHeight) { return {-halfWidth, -halfHeight, halfWidth, halfHeight}; }
    // For what cannot be bounded yet.
    static Extent everywhere() {
        constexpr float inf = std::numeric_limits<float>::infinity();
        return {-inf, -inf, inf, inf};
    }
    bool empty() const { return minX > maxX; }
    void add(const Extent& o) {
        if (o.empty()) return;
        if (empty()) {
            *this = o;
            return;
        }
        minX = std::min(minX, o.minX), minY = std::min(minY, o.minY);
        maxX = std::max(maxX, o.maxX), maxY = std::max(maxY, o.maxY);
    }
    Extent shifted(float x, float y) const { return empty() ? *this : Extent{minX + x, minY + y, maxX + x, maxY + y}; }
    // Whether it reaches into the rectangle of that half size around the origin.
    bool overlapsCentred(float halfWidth, float halfHeight) const {
        return !empty() && minX < halfWidth && maxX > -halfWidth && minY < halfHeight && maxY > -halfHeight;
    }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

}  // namespace engine
