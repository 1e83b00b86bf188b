#include "game/item/flag_pictures.h"

#include <algorithm>

#include "engine/registry.h"
#include "game/flags.h"

namespace game {

KELO_REGISTER(FlagPictures) {
    KELO_FIELD(pictures);
    KELO_FIELD(flags);
}

bool FlagPictures::isFlag(int index) { return index >= 0 && index < keloFlagManager::kCount; }

void FlagPictures::update() {
    // An entry the content check names (no picture, no flag, no such flag) is left alone.
    std::size_t n = std::min(pictures.size(), flags.size());
    for (std::size_t i = 0; i < n; ++i)
        if (pictures[i] && isFlag(flags[i])) pictures[i]->setActive(flag::isSet(flags[i]));
}

}  // namespace game
