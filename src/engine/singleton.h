#pragma once

#include <string>
#include <string_view>

#include "engine/errors.h"
#include "engine/ref.h"
#include "engine/world.h"

namespace engine {

// The lookup behind every Instance: the cached live instance of T, or else the
// first T on an active object of the running world (which is then cached).
// Finding none writes the type's name followed by "is nothing" to the log and
// throws, so the operation that asked stops there.
template <class T>
T& lookupInstance(Ref<T>& cache, std::string_view typeName) {
    if (!cache) {
        World* world = World::current();
        cache = world ? world->findComponent<T>() : nullptr;
        if (!cache) {
            std::string line = std::string(typeName) + "is nothing";
            if (world && world->services().log) world->services().log->error(line);
            throw MissingReference(line, true);
        }
    }
    return *cache;
}

}  // namespace engine
