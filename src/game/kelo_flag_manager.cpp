#include "game/kelo_flag_manager.h"

namespace game {

KELO_REGISTER(keloFlagManager) { KELO_OP(ResetFlags); }

// A new array of the same length: the old one is dropped, not cleared in place.
void keloFlagManager::ResetFlags() { flags = std::vector<bool>(flags.size()); }

KELO_REGISTER(GdManager) {
    KELO_FIELD(flags);
    KELO_OP(ResetFlags);
}

void GdManager::ResetFlags() { flags = std::vector<bool>(flags.size()); }

}  // namespace game
