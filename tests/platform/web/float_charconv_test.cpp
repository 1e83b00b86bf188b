/*
 * Feeds the same text or number to kelo_charconv and to the standard library, then compares error
 * code, stopping point and result. Parsing goes through one template helper, for double and for
 * float; printing is compared as strings. The last test calls no library function and states its
 * expectation for a short buffer outright.
 */
#include "platform/web/shim/float_charconv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

// The web build's number conversions stand in for the library's; on the
// desktop both are here, so every case is held against the real one.
namespace {

template <class T>
void expectReadsAsLibrary(std::string_view text) {
    SCOPED_TRACE(std::string(text));
    T ours = 7, theirs = 7;  // an untouched value shows through on failures
    auto a = kelo_charconv::fromChars(text.data(), text.data() + text.size(), ours);
    auto b = std::from_chars(text.data(), text.data() + text.size(), theirs);
    EXPECT_EQ(a.ec, b.ec);
    // Compared as offsets, so a failure prints how far each got: "12,5" stops at 2, on the comma.
    EXPECT_EQ(a.ptr - text.data(), b.ptr - text.data());
    // NaN is unequal even to itself, so EXPECT_EQ would fail where both sides agree.
    if (std::isnan(theirs)) {
        EXPECT_TRUE(std::isnan(ours));
    } else {
        EXPECT_EQ(ours, theirs);
        // -0.0 equals 0.0, so only the sign bit tells a "-0" that lost its minus.
        EXPECT_EQ(std::signbit(ours), std::signbit(theirs));
    }
}

TEST(FloatCharconv, ReadsWhatTheLibraryReadsAndStopsWhereItStops) {
    const char* cases[] = {
        "0.8",   "-522500",   "1e-05",  "1E5", ".5",   "5.",   "-0",   "3.14abc", "1e",     "1e+",
        "inf",   "-Infinity", "nan",    " 1",  "+1",   "",     "-",    ".",       "0x1p3",  "-0x10",
        "1e400", "-1e400",    "1e-400", "abc", "12,5", "0.1f", "2500", "1e38",    "3.5e38",
    };
    for (const char* text : cases) {
        expectReadsAsLibrary<double>(text);
        // Float has its own limits: "3.5e38" fits a double but lies above the largest float, about
        // 3.4e38.
        expectReadsAsLibrary<float>(text);
    }
}

TEST(FloatCharconv, WritesTheShortestFixedTextAsTheLibraryDoes) {
    const float cases[] = {
        0.0f,
        -0.0f,
        0.8f,
        -522500.0f,
        1e-05f,
        0.1f,
        1.0f / 3.0f,
        2500.0f,
        16777216.0f,
        16777218.0f,
        1.1e10f,
        3e38f,
        123.456f,
        -0.75f,
        1e-38f,
        std::numeric_limits<float>::denorm_min(),
        std::numeric_limits<float>::max(),
        std::numeric_limits<float>::infinity(),
        0.016666668f,
    };
    for (float value : cases) {
        char ours[128], theirs[128];
        auto a = kelo_charconv::toCharsFixed(ours, ours + sizeof ours, value);
        auto b = std::to_chars(theirs, theirs + sizeof theirs, value, std::chars_format::fixed);
        // The text has no terminating zero; the returned pointer marks its end.
        EXPECT_EQ(std::string(ours, a.ptr), std::string(theirs, b.ptr)) << "for " << value;
    }
}

TEST(FloatCharconv, RefusesABufferTooSmall) {
    char small[3];
    auto r = kelo_charconv::toCharsFixed(small, small + sizeof small, -522500.0f);
    EXPECT_EQ(r.ec, std::errc::value_too_large);
    EXPECT_EQ(r.ptr, small + sizeof small);
}

}  // namespace
