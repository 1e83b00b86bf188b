/*
 * Loads the room scene first and then writes the flags and the view on top, since both the flag
 * store and the strip are looked up in the loaded scene.
 */
#include "app/room_state.h"

#include <stdexcept>

#include "game/kelo_flag_manager.h"
#include "game/move/moves_kelo.h"
#include "game/views.h"

namespace app {

namespace {
constexpr int kStoryClosed = 147, kHowToPlayClosed = 148;
}

void openRoom(engine::World& world, const RoomState& state) {
    world.loadScene(kRoomScene);
    auto* store = world.findComponent<game::keloFlagManager>();
    if (!store) throw std::runtime_error("the room scene has no flag store to set the flags in.");
    store->flags[kStoryClosed] = store->flags[kHowToPlayClosed] = true;
    // Indices are not checked here, so the caller must pass valid ones. A flag that is not listed
    // keeps its value.
    for (int f : state.flags) store->flags[static_cast<std::size_t>(f)] = true;
    auto* room = world.findComponent<game::MovesKelo>();
    if (!room || !room->PanelRooms.get()) throw std::runtime_error("the room scene has no strip of views.");
    // The view is chosen by moving the strip itself.
    room->PanelRooms->setLocalPosition({game::views::viewX(state.view), 0, 0});
}

}  // namespace app
