#pragma once

#include <string>

namespace platform {

// Sound effects play once and overlap; music is one stream at a time.
// Clips are named by their asset path.
class Audio {
public:
    virtual ~Audio() = default;
    virtual void playEffect(const std::string& clip, float volume) = 0;
    virtual void playMusic(const std::string& clip, float volume, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
};

}  // namespace platform
