#pragma once

#include "engine/component.h"
#include "engine/operation.h"

namespace game {

// Runs one bound operation a while after its scene starts: how a scene
// without a button for it starts an ad (the opening interstitial, the
// second network's interstitial at an ending).
class DelayedAdCall : public engine::Component {
    KELO_COMPONENT(DelayedAdCall)

    float delay = 1;
    engine::Binding call;

protected:
    void start() override { invoke("Fire", delay); }

private:
    void Fire();
};

}  // namespace game
