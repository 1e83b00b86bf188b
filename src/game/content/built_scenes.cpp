/*
 * Builds scenes one at a time in a throwaway world and lends their objects to a callback.
 */
#include "game/content/built_scenes.h"

#include "engine/world.h"

namespace game {

void forEachBuiltScene(const engine::SceneLibrary& library,
                       const std::function<void(const std::string& file, const SceneObjects& roots)>& visit) {
    for (const std::string& name : library.names()) {
        platform::Services none;
        engine::World scratch(none);
        // Declared after the world, so the objects are destroyed before it.
        SceneObjects roots;
        try {
            roots = library.build(scratch, name);
        } catch (const engine::SceneError&) {
            continue;
        }
        visit(name + ".json", roots);
    }
}

}  // namespace game
