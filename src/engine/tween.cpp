/*
 * Slides local positions over time: moveLocal() records a slide from where the object stands, and
 * advance() eases each one forward and drops those that are finished.
 */
#include "engine/tween.h"

#include <algorithm>

#include "engine/format.h"
#include "engine/game_object.h"
#include "engine/world.h"

namespace engine {

float easeOutQuad(float t) { return 1 - (1 - t) * (1 - t); }

void Tweens::moveLocal(GameObject& object, Vec3 target, float duration) {
    // Comes before the duration check, so that placing an object at once also ends a slide that
    // would pull it away again.
    cancel(object);
    if (duration <= 0) {
        object.setLocalPosition(target);
        return;
    }
    object.world().trace("tween", object.path() + " " + formatVec3(target) + " " + formatNumber(duration));
    tweens_.push_back({&object, object.localPosition(), target, duration, 0});
}

void Tweens::advance(float deltaTime) {
    for (Tween& t : tweens_) {
        GameObject* o = t.object.get();
        if (!o) continue;
        t.elapsed = std::min(t.duration, t.elapsed + deltaTime);
        float k = easeOutQuad(t.elapsed / t.duration);
        // The last step takes the target itself, free of rounding. Halfway through the time, k is
        // 1 - 0.5 * 0.5 = 0.75.
        o->placeWithoutTrace(t.elapsed >= t.duration ? t.to : t.from + (t.to - t.from) * k);
    }
    std::erase_if(tweens_, [](const Tween& t) { return !t.object || t.elapsed >= t.duration; });
}

bool Tweens::isMoving(const GameObject& object) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.object.get() == &object; });
}

// Also sweeps out slides whose object is destroyed.
void Tweens::cancel(const GameObject& object) {
    std::erase_if(tweens_, [&](const Tween& t) { return !t.object || t.object.get() == &object; });
}

}  // namespace engine
