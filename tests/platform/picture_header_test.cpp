// The size a picture file declares, read before it is decoded.
#include "platform/picture_header.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::declaredPictureSize;

// Only the pointer type changes here; the length goes along separately, so zero bytes inside the
// string are kept.
std::optional<platform::PictureSize> sizeOf(const std::string& bytes) {
    return declaredPictureSize(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

// Most significant byte first, as PNG stores its numbers: 1080 is 0x438 and becomes 00 00 04 38.
std::string bigEndian32(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

// The 13 counts the header's data: four bytes each for width and height and five after them. No
// checksum follows, so the reader must be content without one.
std::string png(std::uint32_t width, std::uint32_t height) {
    return std::string("\x89PNG\r\n\x1a\n", 8) + bigEndian32(13) + "IHDR" + bigEndian32(width) + bigEndian32(height) +
           std::string("\x08\x00\x00\x00\x00", 5);
}

// Both size fields are constants that do not follow the length of data, so the accepted cases rely
// on the reader not comparing them with the bytes present. The explicit lengths keep the zero
// bytes.
std::string riff(const std::string& chunk, const std::string& data) {
    return "RIFF" + std::string("\x40\x00\x00\x00", 4) + "WEBP" + chunk + std::string("\x20\x00\x00\x00", 4) + data;
}

TEST(PictureHeaderTest, ReadsTheDeclaredSizeOfPngAndEachKindOfWebp) {
    struct Case {
        const char* what;
        std::string bytes;
        std::optional<std::pair<std::uint32_t, std::uint32_t>> size;
    };
    // 46341 is the smallest side whose square, 2147488281, exceeds a signed 32-bit integer. In the
    // cut PNG the height occupies bytes 20 to 23, so keeping 23 bytes loses its last one.
    const Case cases[] = {
        {"PNG", png(1080, 1920), {{1080, 1920}}},
        {"PNG of 46341 x 46341", png(46341, 46341), {{46341, 46341}}},
        {"PNG of the largest size it can declare", png(0xffffffff, 0xffffffff), {{0xffffffff, 0xffffffff}}},
        // A key frame tag, the start code, then 14 bits a side (the top two scale).
        {"lossy WebP", riff("VP8 ", std::string("\x10\x02\x00\x9d\x01\x2a\x38\xc4\x80\x47", 10)), {{1080, 1920}}},
        // The signature, then width - 1 and height - 1 in 14 bits each.
        {"lossless WebP", riff("VP8L", std::string("\x2f\x37\xc4\xdf\x01", 5)), {{1080, 1920}}},
        // Flags and three reserved bytes, then width - 1 and height - 1 in 24 bits each.
        {"extended WebP", riff("VP8X", std::string("\x10\0\0\0\xff\xff\xff\xff\xff\xff", 10)), {{1u << 24, 1u << 24}}},
        {"PNG cut short in its size", png(1080, 1920).substr(0, 23), std::nullopt},
        {"lossy WebP without its start code", riff("VP8 ", std::string("\x10\x02\x00\x00\x00\x00\x38\x04\x80\x07", 10)),
         std::nullopt},
        {"extended WebP cut short", riff("VP8X", std::string("\x10\0\0\0\xff\xff", 6)), std::nullopt},
        {"a RIFF file of another kind", "RIFF" + std::string(4, '\0') + "WAVEfmt " + std::string(20, '\0'),
         std::nullopt},
        {"JPEG", std::string("\xff\xd8\xff\xe0\x00\x10JFIF", 10) + std::string(20, '\0'), std::nullopt},
        {"nothing", "", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto size = sizeOf(c.bytes);
        ASSERT_EQ(size.has_value(), c.size.has_value());
        // The assertion above made both sides agree, so nothing is left to compare here.
        if (!size) continue;
        EXPECT_EQ(size->width, c.size->first);
        EXPECT_EQ(size->height, c.size->second);
    }
}

}  // namespace
