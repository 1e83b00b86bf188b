#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"

namespace game {

// Pictures of the rooms that show a step of progress where it counts (a
// lock's condition met, a part put in place): picture i is shown exactly
// while flag i is set and hidden while it is clear, every frame, so it
// follows the flags whoever changes them and keeps no state of its own.
class FlagPictures : public engine::Component {
    KELO_COMPONENT(FlagPictures)

    std::vector<engine::Ref<engine::GameObject>> pictures;
    std::vector<int> flags;  // flags[i] shows pictures[i]

    // An index of the flag store.
    static bool isFlag(int index);

protected:
    void update() override;
};

}  // namespace game
