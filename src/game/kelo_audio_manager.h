#pragma once

#include <string>
#include <vector>

#include "game/singleton_component.h"

namespace game {

// The sound-effect player: SE n is clip n, played once over whatever still sounds.
class keloAudioManager : public SingletonComponent<keloAudioManager> {
    KELO_COMPONENT(keloAudioManager)

    std::vector<std::string> clip;
    bool se = true;

    void PlaySE(int soundNumber);

protected:
    // A copy on a later scene removes only itself: other components on its object stay.
    void awake() override { keepFirstInstanceOnly(CopyGoes::ComponentOnly); }
};

}  // namespace game
