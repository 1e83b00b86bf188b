// Registration of the built-in components and their small behaviours.
#include <algorithm>

#include "engine/format.h"
#include "engine/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/music_player.h"
#include "engine/ui/slider.h"
#include "engine/world.h"

namespace engine {

KELO_REGISTER(Image) {
    KELO_FIELD(picture);
    KELO_FIELD(color);
    KELO_FIELD(fillAmount);
    KELO_FIELD(raycastTarget);
}

KELO_REGISTER(Button) {
    KELO_FIELD(onClick);
    KELO_FIELD(interactable);
}

KELO_REGISTER(Slider) {
    KELO_FIELD(value);
    KELO_FIELD(minValue);
    KELO_FIELD(maxValue);
    KELO_FIELD(onValueChanged);
}

void Slider::setValue(float v) { value = std::clamp(v, minValue, std::max(minValue, maxValue)); }

void Slider::slideTo(float v) {
    float before = value;
    setValue(v);
    if (value == before) return;
    for (const Binding& b : onValueChanged) world().call(b);
}

void Slider::slideToPoint(float canvasX) {
    float width = gameObject().size().x;
    if (width <= 0) return;
    float left = gameObject().worldPosition().x - width / 2;
    float f = std::clamp((canvasX - left) / width, 0.0f, 1.0f);
    slideTo(minValue + f * (maxValue - minValue));
}

float Slider::fraction() const {
    return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0;
}

KELO_REGISTER(MusicPlayer) {
    KELO_FIELD(clip);
    KELO_FIELD(volume);
    KELO_FIELD(loop);
    KELO_FIELD(playOnAwake);
    KELO_OP(Play);
    KELO_OP(Stop);
}

void MusicPlayer::awake() {
    if (playOnAwake) Play();
}

void MusicPlayer::Play() {
    playing_ = true;
    if (auto* audio = services().audio) audio->playMusic(clip, volume, loop);
    world().trace("music", "play");
}

void MusicPlayer::Stop() {
    playing_ = false;
    if (auto* audio = services().audio) audio->stopMusic();
    world().trace("music", "stop");
}

void MusicPlayer::setVolume(float v) {
    volume = v;
    if (playing_)
        if (auto* audio = services().audio) audio->setMusicVolume(v);
    world().trace("music", "volume " + formatNumber(v));
}

void MusicPlayer::onDestroy() {
    if (!playing_) return;
    playing_ = false;
    if (auto* audio = services().audio) audio->stopMusic();
    world().trace("music", "stop");
}

}  // namespace engine
