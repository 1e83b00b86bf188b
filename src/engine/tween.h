#pragma once

#include <vector>

#include "engine/math.h"
#include "engine/ref.h"

namespace engine {

class GameObject;

// The one easing of every slide: fast at first, settling at the target.
float easeOutQuad(float t);

// Slides of objects' local positions. A new slide of an object replaces the
// one it had; a duration of 0 places the object at once.
class Tweens {
public:
    void moveLocal(GameObject& object, Vec3 target, float duration);
    void advance(float deltaTime);
    bool isMoving(const GameObject& object) const;
    bool idle() const { return tweens_.empty(); }

private:
    struct Tween {
        Ref<GameObject> object;
        Vec3 from, to;
        float duration = 0, elapsed = 0;
    };
    void cancel(const GameObject& object);
    std::vector<Tween> tweens_;
};

}  // namespace engine
