#pragma once

#include "engine/component.h"
#include "engine/ui/image.h"

namespace game {

// A loading bar that fills by a fixed step every frame (not every second) and
// snaps to full once it is nearly there, so it never stops just short.
class FillImageScript : public engine::Component {
    KELO_COMPONENT(FillImageScript)

    engine::Ref<engine::Image> image;

protected:
    void update() override;
};

}  // namespace game
