/*
 * Registers the component with its flag indices and their reasons.
 */
#include "game/content/unseen_flags.h"

#include "engine/registry.h"

namespace game {

KELO_REGISTER(UnseenFlags) {
    KELO_FIELD(flags);
    KELO_FIELD(reasons);
}

}  // namespace game
