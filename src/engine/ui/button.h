#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/operation.h"

namespace engine {

// Calls its bindings, in order, when tapped (in the frame after the tap).
class Button : public Component {
    KELO_COMPONENT(Button)

    std::vector<Binding> onClick;
    bool interactable = true;
    TapRole tapRole() const override { return TapRole::Button; }
};

}  // namespace engine
