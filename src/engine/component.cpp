/*
 * Hands a component's requests on to its object and the world. The object pointer is followed
 * unchecked, so whatever reaches the world needs a component already attached to an object.
 */
#include "engine/component.h"

#include "engine/game_object.h"
#include "engine/registry.h"
#include "engine/world.h"

namespace engine {

World& Component::world() const { return object_->world(); }

std::string Component::path() const { return object_->path() + "/" + type_->name; }

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (const char* kind = enabledTraceKind(); kind && world().tracing())
        world().trace(kind, object_->path() + (enabled ? " on" : " off"));
    // Must follow the change of enabled_: the object's extent counts only enabled components, so
    // the stored one is now out of date.
    object_->drawnExtentChanged();
    world().refreshEnabled(*this);
}

// A component without type info counts as having a step, so its update is not silently left out.
bool Component::hasFrameStep() const { return !type_ || type_->frameStep; }

bool Component::isActiveAndEnabled() const { return alive() && enabled_ && object_->activeInHierarchy(); }

void Component::invoke(std::string_view op, float seconds) {
    const OperationInfo* info = type_->operation(op);
    // A delayed call carries no argument, so an operation that takes one is refused like an
    // unknown one.
    if (!info || info->arg != ArgKind::None) {
        services().log->error(type_->name + " has no operation " + std::string(op) + " to call later");
        return;
    }
    world().scheduler().schedule(*this, *info, world().preciseTime() + seconds);
}

void Component::startRoutine(Routine routine) {
    world().resumeRoutine({this, std::move(routine)});  // runs at once up to its first wait
}

float Component::time() const { return world().time(); }
float Component::deltaTime() const { return world().deltaTime(); }
platform::Services& Component::services() const { return world().services(); }

}  // namespace engine
