#pragma once

#include <string>

#include "engine/math.h"

namespace engine {

// Shortest text that reads back as the same float: 0.8, -522500, 1e-05.
std::string formatNumber(float value);
// "X Y Z" with formatNumber parts.
std::string formatVec3(Vec3 v);
// Seconds with three decimals, as trace lines are stamped.
std::string formatSeconds(double seconds);

}  // namespace engine
