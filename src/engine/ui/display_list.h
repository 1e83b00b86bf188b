#pragma once

#include <vector>

#include "engine/math.h"
#include "platform/display.h"

namespace engine {

class Button;
class GameObject;
class Slider;
class World;

// Where a component draws: its object's place on the canvas, and the list to add to.
struct DrawContext {
    platform::DisplayList& list;
    const platform::FontMetrics& metrics;
    Vec3 position;  // the object's centre on the canvas
    Vec2 size;
    float rotation;  // degrees, the object's and its parents'
    // False for what lies wholly outside the canvas: it is not listed.
    bool onCanvas() const;
};

// Everything on screen, back to front: the kept objects first, then the
// scene, each object before its children. Inactive objects and those whose
// drawn extent lies off the canvas are passed over with all below them.
// Fills `list` anew, keeping its storage.
void buildDisplayList(World& world, platform::DisplayList& list);

// The pictures of the images on these objects and all below them, shown or
// not, each once.
std::vector<platform::SharedString> picturesOf(const std::vector<GameObject*>& objects);

// The button that a tap at a canvas point reaches: the topmost raycast target
// under it (a picture or a button) hands the tap to the nearest button on it
// or above it; a picture with no button above it swallows the tap.
Button* hitTest(World& world, Vec2 point);

// A button that a tap at its centre reaches, and that centre.
struct TapTarget {
    Button* button;
    Vec2 point;
};

// Every button a player can tap on the current screen: its centre is on the
// canvas, no overlay takes a tap there, and hitTest at it finds this button,
// active, enabled and interactable. In drawing order.
std::vector<TapTarget> tapTargets(World& world);

// The slider that a press at a canvas point grabs: a slider that is the
// topmost raycast target there (pictures and buttons over it keep it).
Slider* sliderAt(World& world, Vec2 point);

}  // namespace engine
