/*
 * Writes float channels as a WAV file in memory: a 44-byte header, then 16-bit samples with the
 * channels interleaved. The put helpers emit the low byte first whatever the machine's own order,
 * and the sizes are worked out up front because the header states them before the data.
 */
#include "sound/wav_file.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace sound {

namespace {

void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
void putTag(std::vector<std::uint8_t>& out, std::string_view tag) {
    for (char c : tag) out.push_back(static_cast<std::uint8_t>(c));
}

}  // namespace

std::vector<std::uint8_t> wavFile(const Channels& channels, int rate) {
    auto count = static_cast<std::uint32_t>(channels.size());
    auto length = static_cast<std::uint32_t>(channels.empty() ? 0 : channels[0].size());
    // Two channels of 1000 samples give 4 bytes a frame and 4000 in all. The sums are 32-bit, as
    // are the size fields.
    auto frameBytes = 2 * count, dataBytes = length * frameBytes;
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    put32(out, 36 + dataBytes);
    putTag(out, "WAVEfmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, count);
    put32(out, static_cast<std::uint32_t>(rate));
    put32(out, static_cast<std::uint32_t>(rate) * frameBytes);
    put16(out, frameBytes);
    put16(out, 16);
    putTag(out, "data");
    put32(out, dataBytes);
    for (std::uint32_t i = 0; i < length; ++i)
        for (const auto& channel : channels) {
            // Clamping comes first because a louder sample would not fit 16 bits; 1 becomes 32767
            // and -1 becomes -32767.
            auto v = static_cast<std::int16_t>(std::lround(std::clamp(channel[i], -1.0f, 1.0f) * 32767.0f));
            put16(out, static_cast<std::uint16_t>(v));
        }
    return out;
}

}  // namespace sound
