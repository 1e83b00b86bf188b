#pragma once

#include <string>
#include <string_view>

namespace app {

// The number rules of the command line and of scripts, in one place: what is
// accepted when a line is read is what the run can then play.

// The longest run, in seconds of game time: one day.
inline constexpr double kLongestRun = 86400;

// A time in seconds, from 0 to kLongestRun; "seconds from 0 to 86400" says so in messages.
bool parseSeconds(std::string_view text, double& out);
std::string secondsRange();
// A finite number within a float's range.
bool parseFloat(std::string_view text, float& out);
// A whole number from `min` to `max`, written in digits alone.
bool parseWhole(std::string_view text, int min, int max, int& out);
// Whether the text is written as a number at all, of whatever size ("nan" and "1e999" are).
bool looksLikeANumber(std::string_view text);

}  // namespace app
