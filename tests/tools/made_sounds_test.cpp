/*
 * Checks the game's finished sounds and the maker that produces them. One pair of tests gathers
 * the sounds the scenes name, decodes each through SDL_mixer, and looks for silence, placeholder
 * bytes or a jump at a music loop's seam. The other pair runs the maker on small fixture recipes
 * in temporary folders and checks what it writes, lists and reports. Whatever needs decoding is
 * skipped when the dummy audio driver does not open.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>

#include "placeholder_assets.h"
#include "sound/maker.h"
#include "sound/synth.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The game's mixer on SDL's dummy driver, giving float stereo at 44.1 kHz.
class Mixer {
public:
    // The hint has to be set before the subsystem starts, since SDL picks its driver there. Either
    // step failing leaves open_ false, and the tests then skip.
    Mixer() {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        open_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_F32SYS, 2, 1024) == 0;
    }
    ~Mixer() {
        if (open_) Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    bool open() const { return open_; }

    // Both channels, decoded as the game decodes an effect; none if it does not load.
    std::optional<std::vector<std::vector<float>>> decode(const fs::path& file) const {
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        if (!chunk) return std::nullopt;
        const auto* samples = reinterpret_cast<const float*>(chunk->abuf);
        // alen counts bytes and a frame is two floats, so 352,800 bytes are 44,100 frames, one
        // second.
        std::size_t frames = chunk->alen / (2 * sizeof(float));
        std::vector<std::vector<float>> channels(2, std::vector<float>(frames));
        for (std::size_t i = 0; i < frames; ++i) channels[0][i] = samples[2 * i], channels[1][i] = samples[2 * i + 1];
        Mix_FreeChunk(chunk);
        return channels;
    }

private:
    bool open_ = false;
};

std::vector<std::uint8_t> bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A failed scan is reported here but does not stop the caller, whose own count of sounds must then
// catch an empty list.
std::vector<tools::AssetNeed> soundsOfTheScenes() {
    tools::AssetList list;
    std::string problem;
    EXPECT_TRUE(tools::collectSceneFolder(KELO_SCENES_DIR, list, problem)) << problem;
    std::vector<tools::AssetNeed> sounds;
    for (const auto& [path, need] : list.needs())
        if (need.kind != tools::AssetNeed::Kind::Picture) sounds.push_back(need);
    return sounds;
}

// The largest step from one sample to the next among steps [from, to) of a
// loop, step i going from sample i to sample i + 1 and -1 crossing the seam.
float steepest(const std::vector<float>& x, std::ptrdiff_t from, std::ptrdiff_t to) {
    auto n = static_cast<std::ptrdiff_t>(x.size());
    // Wraps indexes both ways round the loop; n is added because % keeps the sign of a negative
    // index. With n = 5, -1 gives 4 and 5 gives 0. An empty loop would divide by zero, so the
    // caller checks the length first.
    auto at = [&](std::ptrdiff_t i) { return x[static_cast<std::size_t>(((i % n) + n) % n)]; };
    float most = 0;
    for (std::ptrdiff_t i = from; i < to; ++i) most = std::max(most, std::abs(at(i + 1) - at(i)));
    return most;
}

TEST(MadeSoundsTest, EverySoundTheScenesNameLoadsIsHeardAndIsNoPlaceholder) {
    Mixer mixer;
    if (!mixer.open()) GTEST_SKIP() << "SDL has no dummy audio driver here";
    auto sounds = soundsOfTheScenes();
    ASSERT_GE(sounds.size(), 29u + 4u);  // the effects of the table and the music of four scenes
    for (const tools::AssetNeed& need : sounds) {
        fs::path file = fs::path(KELO_ASSETS_DIR) / need.path;
        auto decoded = mixer.decode(file);
        ASSERT_TRUE(decoded) << need.path << ": " << Mix_GetError();
        // Peak over both channels, where full scale is 1; a sound with one silent channel can
        // still pass.
        float peak = 0;
        for (const auto& channel : *decoded)
            for (float s : channel) peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.1f) << need.path << " is all but silent";
        // The placeholder depends only on the need, so making it again gives the very bytes to
        // compare with.
        EXPECT_NE(bytesOf(file), tools::placeholderSound(need)) << need.path << " is the placeholder beep";
    }
}

TEST(MadeSoundsTest, EveryMusicLoopJoinsWithoutAClick) {
    Mixer mixer;
    if (!mixer.open()) GTEST_SKIP() << "SDL has no dummy audio driver here";
    // This is 2,205 samples; requiring more than four times that, 8,820, keeps the windows before
    // and after the seam from meeting.
    constexpr std::ptrdiff_t kNear = 44100 / 20;  // 50 ms either side of the seam
    int loops = 0;
    for (const tools::AssetNeed& need : soundsOfTheScenes()) {
        if (need.kind != tools::AssetNeed::Kind::Music) continue;
        ++loops;
        auto decoded = mixer.decode(fs::path(KELO_ASSETS_DIR) / need.path);
        ASSERT_TRUE(decoded) << need.path << ": " << Mix_GetError();
        for (const auto& channel : *decoded) {
            // A click is a jump at the seam steeper than anything the music does near it.
            ASSERT_GT(channel.size(), static_cast<std::size_t>(4 * kNear)) << need.path;
            // Step -1 alone goes from the last sample back to the first. The windows beside it
            // leave it out, so the music's own steepest step nearby sets the limit.
            float seam = steepest(channel, -1, 0);
            float around = std::max(steepest(channel, -kNear, -1), steepest(channel, 0, kNear));
            EXPECT_LE(seam, around) << need.path << " clicks where it loops";
        }
    }
    // Without the count the test would pass on scenes that name no music.
    EXPECT_EQ(loops, 4);  // title, room and the two endings
}

// A fixture recipe: a second of a tone, in as many channels as asked.
sound::Recipe tone(const std::string& file, std::size_t channels) {
    return {file, "a test tone", [channels] { return sound::Channels(channels, synth::sine(440, 1)); }};
}

TEST(MakeSoundsTest, AHandMadeFileWinsAndRecipesMakeTheRestAtTheirExactLength) {
    testing_support::TempDir handMade, out;
    // Plain text, not a valid WAV: it comes out unchanged only if the maker copies the file
    // without re-encoding it.
    handMade.write("sounds/a.wav", "made by hand");
    sound::Made made = sound::makeSounds({"sounds/a.wav", "music/b.ogg", "sounds/c.wav"},
                                         {tone("sounds/a.wav", 1), tone("music/b.ogg", 2), tone("sounds/c.wav", 1)},
                                         handMade.path(), out.path());
    EXPECT_TRUE(made.problems.empty());
    EXPECT_EQ(made.catalogue, (std::vector<std::string>{"sounds/a.wav: hand-made", "music/b.ogg: a test tone",
                                                        "sounds/c.wav: a test tone"}));
    // Compared before the mixer is opened, so this half runs even where the rest is skipped.
    auto own = bytesOf(out.path() / "sounds/a.wav");
    EXPECT_EQ(std::string(own.begin(), own.end()), "made by hand");

    Mixer mixer;
    if (!mixer.open()) GTEST_SKIP() << "SDL has no dummy audio driver here";
    for (const char* file : {"music/b.ogg", "sounds/c.wav"}) {
        auto decoded = mixer.decode(out.path() / file);
        ASSERT_TRUE(decoded) << file << ": " << Mix_GetError();
        EXPECT_EQ((*decoded)[0].size(), synth::frames(1)) << file;  // a loop keeps its length exactly
    }
}

TEST(MakeSoundsTest, ASoundNothingCanMakeIsOneSentenceEach) {
    testing_support::TempDir handMade, out;
    sound::Recipe broken{"sounds/broken.wav", "a recipe that fails",
                         []() -> sound::Channels { throw std::invalid_argument("bar 3 holds 5 beats, not 4"); }};
    // sounds/x.mp3 has a recipe, so its extension is the only reason left to refuse it.
    // sounds/fine.wav comes after two failures and must still be made.
    sound::Made made =
        sound::makeSounds({"sounds/missing.wav", "sounds/broken.wav", "sounds/fine.wav", "sounds/x.mp3"},
                          {broken, tone("sounds/fine.wav", 1), tone("sounds/x.mp3", 1)}, handMade.path(), out.path());
    EXPECT_EQ(made.catalogue, std::vector<std::string>{"sounds/fine.wav: a test tone"});
    // Must stop here on a wrong count, as the lines below index three entries. They also fix the
    // order of the problems as that of the names asked for.
    ASSERT_EQ(made.problems.size(), 3u);
    EXPECT_NE(made.problems[0].find("sounds/missing.wav, but it has no recipe"), std::string::npos) << made.problems[0];
    EXPECT_NE(made.problems[1].find("bar 3 holds 5 beats, not 4."), std::string::npos) << made.problems[1];
    EXPECT_NE(made.problems[2].find("neither a .wav nor an .ogg"), std::string::npos) << made.problems[2];
    EXPECT_FALSE(fs::exists(out.path() / "sounds/broken.wav"));
}

}  // namespace
