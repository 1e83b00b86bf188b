#pragma once

#include <string>

#include "engine/component.h"

namespace engine {

// A scene's music: one clip, its volume, whether it loops. Only one music
// stream sounds at a time; the player stops it when its scene goes.
class MusicPlayer : public Component {
    KELO_COMPONENT(MusicPlayer)

    std::string clip;
    float volume = 1;
    bool loop = true;
    bool playOnAwake = false;

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    float getVolume() const { return volume; }
    void setVolume(float v);

protected:
    void awake() override;
    void onDestroy() override;

private:
    bool playing_ = false;
};

}  // namespace engine
