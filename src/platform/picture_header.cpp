/*
 * Reads the declared width and height from fixed offsets of a PNG or WebP header.
 * declaredPictureSize picks the format by its signature and passes WebP data on to webpSize, which
 * tells the three chunk kinds apart. Nothing is decoded or range-checked here, so a declared size
 * may be zero or huge.
 */
#include "platform/picture_header.h"

#include <cstring>

namespace platform {

namespace {

bool startsWith(const std::uint8_t* data, std::size_t size, std::size_t at, const char* text) {
    std::size_t n = std::strlen(text);
    // The length test must come first: it keeps memcmp inside the data when the file is cut short.
    return size >= at + n && std::memcmp(data + at, text, n) == 0;
}

std::uint32_t bigEndian32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

std::uint32_t littleEndian(const std::uint8_t* p, int bytes) {
    std::uint32_t v = 0;
    // Runs from the last byte down, so the bytes 0x20 0x03 give 0x0320, which is 800.
    for (int i = bytes; i-- > 0;) v = v << 8 | p[i];
    return v;
}

std::optional<PictureSize> webpSize(const std::uint8_t* data, std::size_t size) {
    // VP8 stores the sizes themselves in 14 bits; the upper two bits of each field are a scaling
    // hint and are masked off.
    if (startsWith(data, size, 12, "VP8 ") && size >= 30 && startsWith(data, size, 23, "\x9d\x01\x2a"))
        return PictureSize{littleEndian(data + 26, 2) & 0x3fff, littleEndian(data + 28, 2) & 0x3fff};
    if (startsWith(data, size, 12, "VP8L") && size >= 25 && data[20] == 0x2f) {
        // VP8L packs width and height as adjacent 14-bit fields, each one less than the size: 799
        // stored means 800.
        std::uint32_t bits = littleEndian(data + 21, 4);
        return PictureSize{(bits & 0x3fff) + 1, (bits >> 14 & 0x3fff) + 1};
    }
    // VP8X gives the canvas in two 24-bit fields, also less one; the second ends at byte 29, hence
    // 30 bytes.
    if (startsWith(data, size, 12, "VP8X") && size >= 30)
        return PictureSize{littleEndian(data + 24, 3) + 1, littleEndian(data + 27, 3) + 1};
    return std::nullopt;
}

}  // namespace

std::optional<PictureSize> declaredPictureSize(const std::uint8_t* data, std::size_t size) {
    if (startsWith(data, size, 0, "\x89PNG\r\n\x1a\n") && startsWith(data, size, 12, "IHDR") && size >= 24)
        return PictureSize{bigEndian32(data + 16), bigEndian32(data + 20)};
    if (startsWith(data, size, 0, "RIFF") && startsWith(data, size, 8, "WEBP")) return webpSize(data, size);
    return std::nullopt;
}

}  // namespace platform
