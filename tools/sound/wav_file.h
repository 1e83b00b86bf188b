#pragma once

#include <cstdint>
#include <vector>

namespace sound {

// Channels of equal length, -1..1.
using Channels = std::vector<std::vector<float>>;

// A 16-bit PCM WAV file of the channels.
std::vector<std::uint8_t> wavFile(const Channels& channels, int rate);

}  // namespace sound
