#pragma once

#include "engine/math.h"
#include "platform/display.h"

namespace engine {

class Button;
class Slider;
class World;

// Everything on screen, back to front: the kept objects first, then the
// scene, each object before its children.
platform::DisplayList buildDisplayList(World& world);

// The button that a tap at a canvas point reaches: the topmost raycast target
// under it (a picture or a button) hands the tap to the nearest button on it
// or above it; a picture with no button above it swallows the tap.
Button* hitTest(World& world, Vec2 point);

// The slider that a press at a canvas point grabs: a slider that is the
// topmost raycast target there (pictures and buttons over it keep it).
Slider* sliderAt(World& world, Vec2 point);

}  // namespace engine
