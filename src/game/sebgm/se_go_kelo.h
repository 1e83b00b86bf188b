#pragma once

#include "engine/component.h"

namespace game {

// Plays the sound effect set in the scene, from a button or an animation.
class Se_goKelo : public engine::Component {
    KELO_COMPONENT(Se_goKelo)

    int noSE = 0;

    void Sego();
};

// The same as Se_goKelo, kept as its own type for the scenes that use both.
class Se_go2Kelo : public engine::Component {
    KELO_COMPONENT(Se_go2Kelo)

    int noSE = 0;

    void Sego2();
};

}  // namespace game
