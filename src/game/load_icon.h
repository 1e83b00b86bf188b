#pragma once

#include <cstdint>

#include "engine/component.h"

namespace game {

// The turning loading icon: counter-clockwise at a fixed speed in degrees per
// second of frame time, so it turns alike at any frame rate.
class load_icon : public engine::Component {
    KELO_COMPONENT(load_icon)

protected:
    void start() override;
    void update() override;

private:
    float rotateAngle = 0;  // degrees so far; never wrapped
    std::int32_t rotateSpeed = 0;
};

}  // namespace game
