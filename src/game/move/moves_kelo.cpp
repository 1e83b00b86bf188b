#include "game/move/moves_kelo.h"

#include "engine/registry.h"
#include "game/progress.h"

namespace game {

KELO_REGISTER(MovesKelo) { KELO_OP(Save); }

void MovesKelo::Save() { saveProgress(*services().preferences); }

}  // namespace game
