#pragma once

#include <filesystem>
#include <string>
#include <unordered_map>

#include "platform/audio.h"
#include "platform/late_files.h"
#include "platform/log.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace platform::sdl {

// Sound effects and music on SDL_mixer. Each effect takes a free channel of
// many, so effects overlap and none cuts another off; music is one stream.
// Clips are loaded once, by asset path. Without an audio device the game
// plays silently: one information line in the log, nothing else. A clip still
// on its way (`late`) is not played, and loaded once it is there. Closing
// SDL's audio can take a tenth of a second; it happens when this goes.
class SdlAudio final : public Audio {
public:
    static constexpr int kChannels = 32;

    SdlAudio(std::filesystem::path assets, Log& log, LateFiles* late = nullptr);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool hasDevice() const { return open_; }

    void playEffect(const std::string& clip, float volume) override;
    void playMusic(const std::string& clip, float volume, bool loop) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    // Lets go of the clips whose files changed since they were loaded (and of
    // those that could not be loaded), to load them again when next played.
    void forgetChanged();

private:
    std::filesystem::path file(const std::string& clip) const;
    // Loads a clip's file, stamping when it last changed.
    template <class Clip>
    Clip* load(const std::string& clip, Clip* (*loadFile)(const char*));

    std::filesystem::path assets_;
    Log& log_;
    LateFiles* late_;
    bool initialised_ = false;  // SDL's audio subsystem, device or not
    bool open_ = false;
    std::unordered_map<std::string, Mix_Chunk*> effects_;  // null: could not be loaded
    std::unordered_map<std::string, _Mix_Music*> music_;
    std::unordered_map<std::string, std::filesystem::file_time_type> changed_;  // of each clip's file, when loaded
};

}  // namespace platform::sdl
