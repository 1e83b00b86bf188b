/*
 * The Android back key shows the dialog by moving End1 to the local origin, and PushNo hides it by
 * moving it to kHidden, both in zero time.
 */
#include "game/move/daiarogu.h"

#include "engine/registry.h"
#include "engine/world.h"
#include "game/move/window_positions.h"

namespace game {

namespace {
constexpr float kHidden = window::kQuitDialogHidden;
}  // namespace

KELO_REGISTER(Daiarogu) {
    KELO_FIELD(End1);
    KELO_OP(PushYes);
    KELO_OP(PushNo);
}

void Daiarogu::update() {
    // Without a device service the back key is ignored.
    auto* device = services().device;
    if (device && device->platform() == platform::OsPlatform::Android && world().backKeyDown())
        world().tweens().moveLocal(*End1, {0, 0, 0}, 0);
}

void Daiarogu::PushYes() { services().device->quit(); }

void Daiarogu::PushNo() { world().tweens().moveLocal(*End1, {kHidden, 0, 0}, 0); }

}  // namespace game
