#include "game/move/moves_window_kelo.h"

#include "engine/registry.h"
#include "game/kelo_audio_manager.h"
#include "game/progress.h"

namespace game {

KELO_REGISTER(MovesWindowKelo) {
    KELO_FIELD(seikou);
    KELO_OP(Save);
}

void MovesWindowKelo::Save() {
    saveProgress(*services().preferences);
    keloAudioManager::Instance().PlaySE(0);
    seikou->setActive(true);
}

}  // namespace game
