/*
 * Registers the component with its two string lists as fields.
 */
#include "game/content/unbound_operations.h"

#include "engine/registry.h"

namespace game {

KELO_REGISTER(UnboundOperations) {
    KELO_FIELD(operations);
    KELO_FIELD(reasons);
}

}  // namespace game
