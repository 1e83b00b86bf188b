/*
 * Opens a fresh scene library, swaps it into the world and loads the current scene from it,
 * carrying the positions of the two strips across the load.
 */
#include "app/reload.h"

#include <optional>
#include <utility>

#include "app/session.h"
#include "game/move/moves_kelo.h"

namespace app {

namespace {

game::MovesKelo* roomWithStrips(engine::World& world) {
    auto* room = world.findComponent<game::MovesKelo>();
    return room && room->PanelRooms.get() && room->PanelItems.get() ? room : nullptr;
}

}  // namespace

std::unique_ptr<engine::SceneLibrary> reloadScene(engine::World& world, const Options& options) {
    // If this throws, the world has not been touched yet. The world gets only a raw pointer, so
    // the caller must keep the returned library alive while the world uses it.
    std::unique_ptr<engine::SceneLibrary> scenes = openScenes(options);
    // Where the strips of views and close-ups stand, if this is the room.
    std::optional<std::pair<engine::Vec3, engine::Vec3>> places;
    if (auto* room = roomWithStrips(world))
        places.emplace(room->PanelRooms->localPosition(), room->PanelItems->localPosition());
    const engine::SceneLibrary* old = world.scenes();
    world.setScenes(scenes.get());
    try {
        world.loadScene(world.sceneName());
    } catch (const engine::SceneError&) {
        // The new library is destroyed as the exception leaves, so the world must point back at
        // the old one first.
        world.setScenes(old);
        throw;
    }
    auto* room = roomWithStrips(world);
    if (places && room) {
        room->PanelRooms->setLocalPosition(places->first);
        room->PanelItems->setLocalPosition(places->second);
    }
    return scenes;
}

}  // namespace app
