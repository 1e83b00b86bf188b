#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace platform {

struct PictureSize {
    std::uint32_t width = 0, height = 0;
};

// Enough of a file's start for its size: a PNG's IHDR, a WebP's first chunk.
inline constexpr std::size_t kPictureHeaderBytes = 30;
// Twice the canvas's longer side and more: larger serves no view, and a
// hostile file of 46341 x 46341 would take 8 GiB to decode.
inline constexpr std::uint32_t kLargestPictureSide = 4096;

// The size a PNG (IHDR) or WebP (VP8, VP8L or VP8X) file declares in its
// first bytes, read before anything is decoded; nothing for other or
// truncated data.
std::optional<PictureSize> declaredPictureSize(const std::uint8_t* data, std::size_t size);

}  // namespace platform
