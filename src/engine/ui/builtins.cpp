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
    type.asset("picture", &Self::picture_);
    type.field("color", &Self::color_);
    type.field("fillAmount", &Self::fillAmount_);
    KELO_FIELD(raycastTarget);
}

void Image::setPicture(platform::SharedString picture) {
    picture_ = std::move(picture);
    world().drawingChanged();
}

void Image::setColor(Color color) {
    color_ = color;
    world().drawingChanged();
}

void Image::setFillAmount(float fill) {
    fillAmount_ = fill;
    world().drawingChanged();
}

KELO_REGISTER(Button) {
    KELO_FIELD(onClick);
    KELO_FIELD(interactable);
}

KELO_REGISTER(Slider) {
    type.field("value", &Self::value_);
    KELO_FIELD(minValue);
    KELO_FIELD(maxValue);
    KELO_FIELD(onValueChanged);
}

void Slider::setValue(float v) {
    // The upper bound is raised to at least minValue because std::clamp is undefined for crossed
    // bounds; with minValue 5 and maxValue 2 the value becomes 5.
    value_ = std::clamp(v, minValue, std::max(minValue, maxValue));
    world().drawingChanged();
}

void Slider::slideTo(float v) {
    float before = value_;
    setValue(v);
    // Compared after clamping: at a maximum of 10, sliding from 10 to 15 changes nothing and calls
    // no binding. setValue() alone never calls them.
    if (value_ == before) return;
    for (const Binding& b : onValueChanged) world().call(b);
}

void Slider::slideToPoint(float canvasX) {
    float width = gameObject().size().x;
    if (width <= 0) return;
    // The position is the slider's centre. With width 200 at x = 300 the left edge is 200, so
    // canvasX 250 gives f = 0.25, or 2.5 in a range of 0 to 10.
    float left = gameObject().worldPosition().x - width / 2;
    float f = std::clamp((canvasX - left) / width, 0.0f, 1.0f);
    slideTo(minValue + f * (maxValue - minValue));
}

// An empty or reversed range counts as 0, which avoids dividing by zero.
float Slider::fraction() const { return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0; }

KELO_REGISTER(MusicPlayer) {
    KELO_ASSET_FIELD(clip);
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
    // While stopped, the volume is only stored, and the next Play() passes it on.
    if (playing_)
        if (auto* audio = services().audio) audio->setMusicVolume(v);
    world().trace("music", "volume " + formatNumber(v));
}

void MusicPlayer::onDestroy() {
    // stopMusic() names no player, so one that is not playing must not call it and silence
    // another's music.
    if (!playing_) return;
    playing_ = false;
    if (auto* audio = services().audio) audio->stopMusic();
    world().trace("music", "stop");
}

}  // namespace engine
