#include "engine/format.h"

#include <charconv>
#include <cstdio>

namespace engine {

std::string formatNumber(float value) {
    if (value == 0) value = 0;  // no "-0"
    char buffer[128];           // room for any float in fixed notation
    // Fixed notation: strip positions such as -200000 read as written, never as -2e+05.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

std::string formatVec3(Vec3 v) { return formatNumber(v.x) + " " + formatNumber(v.y) + " " + formatNumber(v.z); }

std::string formatSeconds(double seconds) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f", seconds);
    return buffer;
}

std::string inQuotes(std::string_view text) {
    constexpr std::size_t kLongest = 60;
    if (text.size() <= kLongest) return "\"" + std::string(text) + "\"";
    return "\"" + std::string(text.substr(0, kLongest)) + "...\" (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace engine
