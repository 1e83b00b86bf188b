/*
 * Plays a clip by its number at volume 1, unless se is off; a number outside the clip list is
 * logged and dropped.
 */
#include "game/kelo_audio_manager.h"

namespace game {

KELO_REGISTER(keloAudioManager) {
    KELO_ASSET_FIELD(clip);
    KELO_FIELD(se);
    KELO_OP(PlaySE);
}

void keloAudioManager::PlaySE(int soundNumber) {
    if (!se) return;
    if (soundNumber < 0 || static_cast<std::size_t>(soundNumber) >= clip.size()) {
        services().log->error("keloAudioManager has no sound effect number " + std::to_string(soundNumber) + ".");
        return;
    }
    // Traced before the audio lookup, so the request is recorded even without an audio service.
    world().trace("se", std::to_string(soundNumber));
    if (auto* audio = services().audio) audio->playEffect(clip[static_cast<std::size_t>(soundNumber)], 1.0f);
}

}  // namespace game
