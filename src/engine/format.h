#pragma once

#include <string>
#include <string_view>

#include "engine/math.h"

namespace engine {

// Shortest text that reads back as the same float: 0.8, -522500, 1e-05.
std::string formatNumber(float value);
// "X Y Z" with formatNumber parts.
std::string formatVec3(Vec3 v);
// Seconds with three decimals, as trace lines are stamped.
std::string formatSeconds(double seconds);
// A value in quotes for a message, cut short after 60 bytes ("...") so that
// a huge value cannot make a huge line.
std::string inQuotes(std::string_view text);

}  // namespace engine
