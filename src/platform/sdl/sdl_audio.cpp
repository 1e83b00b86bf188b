#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "platform/files.h"

namespace platform::sdl {

namespace {

int mixVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

// A clip from the cache, loaded on first use; one that fails is reported once
// and stays null, so that a missing file costs no retry on every play.
template <class Clip, class Load>
Clip* loadOnce(std::unordered_map<std::string, Clip*>& cache, const std::string& clip, const char* what, Log& log,
               Load load) {
    auto [it, added] = cache.try_emplace(clip, nullptr);
    if (added) {
        it->second = load();
        if (!it->second) log.error(std::string("The ") + what + " " + clip + " cannot be loaded: " + Mix_GetError());
    }
    return it->second;
}

// Frees the clips of `cache` whose files changed since `changed` stamped them.
template <class Clip, class FileOf>
void forgetChangedClips(std::unordered_map<std::string, Clip*>& cache,
                        std::unordered_map<std::string, std::filesystem::file_time_type>& changed, void (*free)(Clip*),
                        FileOf fileOf) {
    std::erase_if(cache, [&](auto& entry) {
        auto stamp = changed.find(entry.first);
        if (entry.second && stamp != changed.end() && stamp->second == lastChanged(fileOf(entry.first))) return false;
        if (entry.second) free(entry.second);  // halts the channels or the music that play it
        changed.erase(entry.first);
        return true;
    });
}

}  // namespace

SdlAudio::SdlAudio(std::filesystem::path assets, Log& log, LateFiles* late)
    : assets_(std::move(assets)), log_(log), late_(late) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.info(std::string("There is no audio device (") + SDL_GetError() + "), so the game plays silently.");
        return;
    }
    initialised_ = true;
    Mix_Init(MIX_INIT_OGG);
    // Without a device SDL's audio stays up anyway: shutting it down waits up
    // to a tenth of a second for its thread that watches for new devices, and
    // that wait belongs at the end, not before the first frame.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log_.info(std::string("There is no audio device (") + Mix_GetError() + "), so the game plays silently.");
        return;
    }
    Mix_AllocateChannels(kChannels);
    open_ = true;
}

SdlAudio::~SdlAudio() {
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        for (auto& [clip, chunk] : effects_)
            if (chunk) Mix_FreeChunk(chunk);
        for (auto& [clip, music] : music_)
            if (music) Mix_FreeMusic(music);
        Mix_CloseAudio();
    }
    if (!initialised_) return;
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::filesystem::path SdlAudio::file(const std::string& clip) const {
    std::filesystem::path path(clip);
    return path.is_relative() ? assets_ / path : path;
}

template <class Clip>
Clip* SdlAudio::load(const std::string& clip, Clip* (*loadFile)(const char*)) {
    changed_[clip] = lastChanged(file(clip));
    return loadFile(file(clip).c_str());
}

void SdlAudio::forgetChanged() {
    if (!open_) return;
    auto fileOf = [this](const std::string& clip) { return file(clip); };
    forgetChangedClips(effects_, changed_, Mix_FreeChunk, fileOf);
    forgetChangedClips(music_, changed_, Mix_FreeMusic, fileOf);
}

void SdlAudio::playEffect(const std::string& clip, float volume) {
    if (!open_ || clip.empty() || (late_ && late_->coming(file(clip)))) return;
    Mix_Chunk* chunk = loadOnce(effects_, clip, "sound", log_, [&] { return load(clip, Mix_LoadWAV); });
    if (!chunk) return;
    // All channels busy: this effect is dropped rather than cutting off another.
    int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel >= 0) Mix_Volume(channel, mixVolume(volume));
}

void SdlAudio::playMusic(const std::string& clip, float volume, bool loop) {
    if (!open_ || clip.empty() || (late_ && late_->coming(file(clip)))) return;
    Mix_Music* music = loadOnce(music_, clip, "music", log_, [&] { return load(clip, Mix_LoadMUS); });
    if (!music) return;
    Mix_VolumeMusic(mixVolume(volume));
    Mix_PlayMusic(music, loop ? -1 : 1);
}

void SdlAudio::stopMusic() {
    if (open_) Mix_HaltMusic();
}

void SdlAudio::setMusicVolume(float volume) {
    if (open_) Mix_VolumeMusic(mixVolume(volume));
}

}  // namespace platform::sdl
