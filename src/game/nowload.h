#pragma once

#include "engine/component.h"
#include "engine/game_object.h"

namespace game {

// The loading picture "NowLoading": stays for Del_time seconds of frame time
// after its scene starts, then goes.
class nowload : public engine::Component {
    KELO_COMPONENT(nowload)

    float Del_time = 0;

protected:
    void start() override;
    void update() override;

private:
    engine::Ref<engine::GameObject> loadingImg;
    float time = 0;
};

}  // namespace game
