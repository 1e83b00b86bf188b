#pragma once

#include <cstdint>
#include <vector>

#include "platform/screen.h"

namespace platform {

// PNG bytes of a 24-bit RGB image, written without a library (stored, not
// compressed): for screens without a renderer and for tools.
std::vector<std::uint8_t> encodeRgbPng(const RgbImage& image);

}  // namespace platform
