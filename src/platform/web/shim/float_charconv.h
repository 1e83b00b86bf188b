#pragma once

// The web build's libc++ converts only integers in <charconv>. The web build
// includes this header in every file, so that the game's reading of numbers
// (std::from_chars of float and double) and its shortest fixed-notation
// writing (std::to_chars of a float) work as with a full library. The
// conversions themselves are plain functions so that the desktop tests can
// hold them against the real ones.

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace kelo_charconv {

inline float parseAs(const char* text, char** end, float) { return std::strtof(text, end); }
inline double parseAs(const char* text, char** end, double) { return std::strtod(text, end); }

// from_chars in the general format: an optional '-', then a decimal number,
// "inf", "infinity" or "nan". strtod also takes spaces, a '+' and hex, which
// from_chars does not.
template <class T>
std::from_chars_result fromChars(const char* first, const char* last, T& value) {
    std::string text(first, last);  // strtod reads up to a terminator
    const char* start = text.c_str();
    const char* number = start + (*start == '-');
    if (!std::isdigit(static_cast<unsigned char>(*number)) && *number != '.' &&
        !std::isalpha(static_cast<unsigned char>(*number)))
        return {first, std::errc::invalid_argument};
    if (number[0] == '0' && (number[1] == 'x' || number[1] == 'X')) {
        value = *start == '-' ? T(-0.0) : T(0);  // from_chars stops before the x
        return {first + (number - start) + 1, std::errc()};
    }
    char* end = nullptr;
    errno = 0;
    T parsed = parseAs(start, &end, T());
    if (end == start) return {first, std::errc::invalid_argument};
    const char* stop = first + (end - start);
    // Like from_chars, a value out of range leaves `value` as it was.
    if (errno == ERANGE && (std::isinf(parsed) || parsed == 0)) return {stop, std::errc::result_out_of_range};
    value = parsed;
    return {stop, std::errc()};
}

// to_chars of a float in fixed notation: the fewest digits that read back
// as the same float, written out without an exponent (-522500, 0.8, 0.00001).
inline std::to_chars_result toCharsFixed(char* first, char* last, float value) {
    std::string out;
    if (std::isnan(value)) {
        out = std::signbit(value) ? "-nan" : "nan";
    } else if (std::isinf(value)) {
        out = value < 0 ? "-inf" : "inf";
    } else {
        char scientific[32];
        for (int precision = 0; precision < 9; ++precision) {
            std::snprintf(scientific, sizeof scientific, "%.*e", precision, static_cast<double>(value));
            if (std::strtof(scientific, nullptr) == value) break;
        }
        // "-d.ddde+XX": the digits without the point, and the power of ten of the first one.
        const char* p = scientific;
        if (*p == '-') out += *p++;
        std::string digits;
        for (; *p != 'e'; ++p)
            if (*p != '.') digits += *p;
        int exponent = std::atoi(p + 1);
        auto whole = static_cast<std::size_t>(exponent + 1);
        if (exponent < 0) {
            out += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        } else if (digits.size() <= whole) {
            // A whole number: every way of writing it has as many digits, and
            // to_chars then takes the exact one (11000000512, not 11000000000).
            char exact[64];
            std::snprintf(exact, sizeof exact, "%.0f", std::fabs(static_cast<double>(value)));
            out += exact;
        } else {
            out += digits.substr(0, whole) + "." + digits.substr(whole);
        }
    }
    if (out.size() > static_cast<std::size_t>(last - first)) return {last, std::errc::value_too_large};
    std::memcpy(first, out.data(), out.size());
    return {first + out.size(), std::errc()};
}

}  // namespace kelo_charconv

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 20000
namespace std {
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format = chars_format::general) {
    return kelo_charconv::fromChars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format = chars_format::general) {
    return kelo_charconv::fromChars(first, last, value);
}
}  // namespace std
#endif

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
namespace std {
// The game writes floats in fixed notation only.
inline to_chars_result to_chars(char* first, char* last, float value, chars_format) {
    return kelo_charconv::toCharsFixed(first, last, value);
}
}  // namespace std
#endif
