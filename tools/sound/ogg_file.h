#pragma once

#include <cstdint>
#include <vector>

#include "sound/wav_file.h"

namespace sound {

// An Ogg Vorbis file of the channels at a quality of -0.1..1 (0.3 is about
// 110 kbit/s in stereo), cut above lowpassKHz (0: where the quality puts
// it, 15.1 kHz at 0, 16.5 kHz at 0.2). The decoder gives back exactly as many
// samples as went in, so a loop stays a loop. Empty when the encoder refuses
// the settings.
std::vector<std::uint8_t> oggFile(const Channels& channels, int rate, float quality, double lowpassKHz,
                                  std::uint32_t serial);

}  // namespace sound
