#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sound/wav_file.h"

namespace sound {

// One sound the build makes: the path the scenes name it by (under the
// assets folder), what the game plays it for, and how it is made. A .wav
// path is written as 16-bit PCM at synth::kRate, an .ogg one as Ogg Vorbis.
struct Recipe {
    std::string file;
    std::string use;
    std::function<Channels()> make;
};

// The sound effects, one a number of the sound-effect table (mono).
std::vector<Recipe> effectRecipes();
// The music of the title, the room and the two endings: stereo loops of a
// whole number of bars.
std::vector<Recipe> musicRecipes();

}  // namespace sound
