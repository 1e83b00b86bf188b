/*
 * Plays sounds through SdlAudio on a chosen SDL driver and watches SDL_mixer's count of playing
 * channels and the captured log. An AudioDriver object sets the environment variable before
 * SdlAudio is built, because that is when the driver is looked up, and restores it when the test
 * ends. The tests that need sound write a generated clip into a temporary folder and are skipped
 * where the dummy driver is not available.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "placeholder_assets.h"
#include "platform/headless/headless_platform.h"
#include "platform/sdl/sdl_audio.h"
#include "support/temp_dir.h"

namespace {

// Chooses SDL's audio driver for one test and puts the old choice back.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) {
        // Copied at once, as setenv may invalidate the pointer getenv returned. A variable set to
        // nothing is treated like an unset one and is removed at the end.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) saved_ = old;
        ::setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        if (saved_.empty()) ::unsetenv("SDL_AUDIODRIVER");
        else ::setenv("SDL_AUDIODRIVER", saved_.c_str(), 1);
    }

private:
    std::string saved_;
};

TEST(SdlAudioTest, WithoutADeviceTheGameIsSilentAndSaysSoOnce) {
    AudioDriver none("no-such-driver");
    platform::CapturedLog log;
    platform::sdl::SdlAudio audio("/nonexistent", log);
    EXPECT_FALSE(audio.hasDevice());
    audio.playEffect("sounds/se00.ogg", 1);
    audio.playMusic("sounds/bgm.ogg", 0.5f, true);
    audio.setMusicVolume(0.2f);
    audio.stopMusic();
    ASSERT_EQ(log.lines().size(), 1u);
    // Having no device is reported as a plain line, not as an error.
    EXPECT_FALSE(log.lines()[0].error);
}

TEST(SdlAudioTest, EffectsOverlapOnChannelsOfTheirOwn) {
    AudioDriver dummy("dummy");
    testing_support::TempDir assets;
    auto beep = tools::placeholderSound({"sounds/se01.wav", tools::AssetNeed::Kind::Effect});
    assets.write("sounds/se01.wav", std::string(beep.begin(), beep.end()));
    platform::CapturedLog log;
    platform::sdl::SdlAudio audio(assets.path(), log);
    if (!audio.hasDevice()) GTEST_SKIP() << "SDL has no dummy audio driver here";
    for (int i = 0; i < 3; ++i) audio.playEffect("sounds/se01.wav", 1);
    // -1 asks about all channels together. Were the clip restarted on one channel, the count would
    // be 1.
    EXPECT_EQ(Mix_Playing(-1), 3);
    // Asked for twice so that a repeated report would show; the three sounds already playing must
    // carry on.
    audio.playEffect("sounds/missing.wav", 1);
    audio.playEffect("sounds/missing.wav", 1);
    std::size_t reports = 0;
    for (auto& line : log.lines()) reports += line.text.find("sounds/missing.wav") != std::string::npos;
    EXPECT_EQ(reports, 1u);
    EXPECT_EQ(Mix_Playing(-1), 3);
}

// Freeing a clip halts what plays it, which shows whether it was let go.
TEST(SdlAudioTest, OnlyClipsWhoseFilesChangedAreLetGo) {
    AudioDriver dummy("dummy");
    testing_support::TempDir assets;
    auto beep = tools::placeholderSound({"sounds/se01.wav", tools::AssetNeed::Kind::Effect});
    auto file = assets.write("sounds/se01.wav", std::string(beep.begin(), beep.end()));
    platform::CapturedLog log;
    platform::sdl::SdlAudio audio(assets.path(), log);
    if (!audio.hasDevice()) GTEST_SKIP() << "SDL has no dummy audio driver here";
    audio.playEffect("sounds/se01.wav", 1);
    audio.forgetChanged();
    EXPECT_EQ(Mix_Playing(-1), 1) << "unchanged, so still playing";
    // The bytes stay the same and only the time moves, by five seconds, so the difference shows
    // even where file times are coarse.
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() + std::chrono::seconds(5));
    audio.forgetChanged();
    EXPECT_EQ(Mix_Playing(-1), 0);
    audio.playEffect("sounds/se01.wav", 1);
    EXPECT_EQ(Mix_Playing(-1), 1) << "loaded again";
}

}  // namespace
