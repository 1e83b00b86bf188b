/*
 * Writes a complete PNG from raw RGB rows. encodeRgbPng puts a filter byte before each row,
 * zlibStored wraps the result in uncompressed deflate blocks, and chunk frames each part with its
 * length and checksum. Output is slightly larger than the pixels, in exchange for needing no
 * compression library.
 */
#include "platform/png.h"

#include <array>
#include <string_view>

namespace platform {

namespace {

std::uint32_t crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0) {
    // Built once, on first use; the language makes that initialisation thread-safe. Each entry is
    // the effect of one byte on the reflected CRC.
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    // Inverting on entry and exit is part of the PNG checksum, and also lets a previous result be
    // passed in as `crc` to continue over more data.
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    // Most significant byte first, as PNG and the zlib trailer require: 1080 becomes 00 00 04 38.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void chunk(std::vector<std::uint8_t>& out, std::string_view type, const std::vector<std::uint8_t>& data) {
    put32(out, static_cast<std::uint32_t>(data.size()));
    // Marks where the type begins, because the checksum covers type and data but not the length.
    // An empty IEND comes out as length 0, the four letters and AE 42 60 82.
    std::size_t start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    put32(out, crc32(out.data() + start, out.size() - start));
}

// zlib stream of stored deflate blocks (at most 65535 bytes each).
std::vector<std::uint8_t> zlibStored(const std::vector<std::uint8_t>& raw) {
    std::vector<std::uint8_t> z = {0x78, 0x01};
    std::size_t pos = 0;
    // A do loop, so that empty input still gets the final block a deflate stream needs: 01 00 00
    // FF FF.
    do {
        std::size_t n = std::min<std::size_t>(65535, raw.size() - pos);
        bool last = pos + n == raw.size();
        // Block header: the final flag, then the length and its complement, low byte first. For
        // 70000 bytes the first block holds 65535 and the last 4465, written 01 71 11 8E EE.
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<std::uint8_t>(n & 0xFF));
        z.push_back(static_cast<std::uint8_t>(n >> 8));
        z.push_back(static_cast<std::uint8_t>(~n & 0xFF));
        z.push_back(static_cast<std::uint8_t>((~n >> 8) & 0xFF));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
                 raw.begin() + static_cast<std::ptrdiff_t>(pos + n));
        pos += n;
    } while (pos < raw.size());
    // Adler-32 over the uncompressed bytes, not the blocks. Reducing at every step keeps both sums
    // below 65521, so they fit in 16 bits each.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    put32(z, (b << 16) | a);
    return z;
}

}  // namespace

std::vector<std::uint8_t> encodeRgbPng(const RgbImage& image) {
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    put32(header, static_cast<std::uint32_t>(image.width));
    put32(header, static_cast<std::uint32_t>(image.height));
    header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace
    chunk(out, "IHDR", header);
    std::vector<std::uint8_t> raw;
    std::size_t row = static_cast<std::size_t>(image.width) * 3;
    // Each row takes one extra byte for its filter type: a 2 x 2 image gives 2 x 7 = 14 bytes.
    raw.reserve((row + 1) * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);  // filter: none
        // Rows are taken as tightly packed, so pixels must hold at least width x height x 3 bytes;
        // nothing here checks it.
        auto begin = image.pixels.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y));
        raw.insert(raw.end(), begin, begin + static_cast<std::ptrdiff_t>(row));
    }
    chunk(out, "IDAT", zlibStored(raw));
    chunk(out, "IEND", {});
    return out;
}

}  // namespace platform
