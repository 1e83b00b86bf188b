#pragma once

#include "engine/math.h"
#include "platform/display.h"

namespace engine {

class Button;
class World;

// Everything on screen, back to front: the kept objects first, then the
// scene, each object before its children.
platform::DisplayList buildDisplayList(World& world);

// The button that a tap at a canvas point reaches: the topmost raycast target
// under it (a picture or a button) hands the tap to the nearest button on it
// or above it; a picture with no button above it swallows the tap.
Button* hitTest(World& world, Vec2 point);

}  // namespace engine
