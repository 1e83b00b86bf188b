/*
 * Reads numbers strictly: the text must be one number from its first character to its last, and in
 * range. The parse functions write to their output only on success, so a caller's default survives
 * a refused text.
 */
#include "app/numbers.h"

#include <charconv>
#include <cmath>

namespace app {

namespace {

// The whole text as one number of type T, or false.
template <class T>
bool whole(std::string_view text, T& out) {
    // from_chars skips no spaces and ignores the locale. It reads 12 from "12s" but stops at the
    // "s", so the end test refuses it.
    const char* end = text.data() + text.size();
    auto read = std::from_chars(text.data(), end, out);
    return !text.empty() && read.ec == std::errc() && read.ptr == end;
}

}  // namespace

bool parseSeconds(std::string_view text, double& out) {
    double seconds = 0;
    // Written as a negated range so that NaN, for which every comparison is false, is refused too.
    if (!whole(text, seconds) || !(seconds >= 0 && seconds <= kLongestRun)) return false;
    out = seconds;
    return true;
}

std::string secondsRange() { return "seconds from 0 to " + std::to_string(static_cast<int>(kLongestRun)); }

bool parseFloat(std::string_view text, float& out) {
    float value = 0;
    // from_chars also accepts "inf" and "nan", which are no use as a position or a value.
    if (!whole(text, value) || !std::isfinite(value)) return false;
    out = value;
    return true;
}

bool parseWhole(std::string_view text, int min, int max, int& out) {
    int value = 0;
    if (!whole(text, value) || value < min || value > max) return false;
    out = value;
    return true;
}

bool looksLikeANumber(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    auto read = std::from_chars(text.data(), end, value);
    // An out-of-range result still counts, since the text was consumed as a number even though no
    // double can hold it.
    return !text.empty() && read.ptr == end && (read.ec == std::errc() || read.ec == std::errc::result_out_of_range);
}

}  // namespace app
