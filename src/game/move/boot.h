#pragma once

#include "engine/component.h"

namespace game {

// The first scene: 3 s, then the splash.
class IniMove : public engine::Component {
    KELO_COMPONENT(IniMove)

protected:
    void start() override;

private:
    void Go2();
};

// The splash: fills the GdManager flags from the preferences, 4 s later the title.
class splashMove : public engine::Component {
    KELO_COMPONENT(splashMove)

protected:
    void start() override;

private:
    void Go1();
};

}  // namespace game
