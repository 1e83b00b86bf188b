/*
 * Two components that each play the sound effect numbered in their own scene field through the
 * shared audio manager.
 */
#include "game/sebgm/se_go_kelo.h"

#include "engine/registry.h"
#include "game/kelo_audio_manager.h"

namespace game {

KELO_REGISTER(Se_goKelo) {
    KELO_FIELD(noSE);
    KELO_OP(Sego);
}

KELO_REGISTER(Se_go2Kelo) {
    KELO_FIELD(noSE);
    KELO_OP(Sego2);
}

void Se_goKelo::Sego() { keloAudioManager::Instance().PlaySE(noSE); }
void Se_go2Kelo::Sego2() { keloAudioManager::Instance().PlaySE(noSE); }

}  // namespace game
