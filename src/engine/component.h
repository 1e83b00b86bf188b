#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math.h"
#include "engine/ref.h"
#include "platform/platform.h"

namespace engine {

class GameObject;
class World;
class Routine;
struct TypeInfo;
struct DrawContext;
template <class C>
class TypeBuilder;

// In the class body of every registered component: declares the hook that
// lists its fields and operations (a member, so private delayed-call targets
// can be listed), and tells whether the class has a per-frame step of its
// own, so that frames only visit those. Leaves the class body in its public
// section.
#define KELO_COMPONENT(Class)                                                              \
public:                                                                                    \
    using Self = Class;                                                                    \
    static void describe(::engine::TypeBuilder<Class>& type);                              \
    static constexpr bool keloHasFrameStep() {                                             \
        return !std::is_same_v<decltype(&Class::update), void (::engine::Component::*)()>; \
    }

// Base of every piece of game logic. The world calls the steps: awake when the
// object first becomes active in the scene, onEnable / onDisable as the
// component and its object come and go, start once before the first update,
// update every frame while enabled and active, onDestroy when it is destroyed
// (if it was ever awake), onApplicationPause on trips to the background.
class Component : public Lifetime {
public:
    Component() = default;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *object_; }
    World& world() const;
    const TypeInfo& type() const { return *type_; }
    // The object's path followed by "/" and the type name, as bindings write it.
    std::string path() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // How it takes a tap on its object: not at all (by default), as a picture
    // that stops the tap, as a button or as a slider.
    enum class TapRole { None, Picture, Button, Slider };
    virtual TapRole tapRole() const { return TapRole::None; }

    // The trace kind announcing a switch of `enabled` ("image" for pictures); none by default.
    virtual const char* enabledTraceKind() const { return nullptr; }
    // What the component shows of its object, added to the frame's display list
    // while it is enabled and its object is active; nothing by default.
    virtual void draw(DrawContext&) {}
    // Where it may draw beyond its object's own area, relative to the
    // object's position; it tells the object when that changes.
    virtual Extent drawnExtent() const { return {}; }

    // What a snapshot of the world keeps of the component beyond its object's
    // place and activity (the flag store's flags, a lock's dials), as whole
    // numbers of a fixed count; restoreState gets back what saveState wrote.
    virtual void saveState(std::vector<std::int32_t>&) const {}
    virtual void restoreState(std::span<const std::int32_t>) {}

protected:
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}

    // Runs this component's own operation `op` after `seconds`; dropped if the
    // component is destroyed first. The operation must be registered.
    void invoke(std::string_view op, float seconds);
    void startRoutine(Routine routine);

    float time() const;       // seconds since the game started, at this frame
    float deltaTime() const;  // length of the last frame
    platform::Services& services() const;

private:
    friend class World;
    friend class GameObject;
    friend class SceneBuilder;
    friend class StepList;

    // Whether update is its own: components without one never join the frame's list.
    bool hasFrameStep() const;

    GameObject* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    std::uint64_t order_ = 0;  // creation order in the world, from 1; 0 until it joins
    bool enabled_ = true;
    bool awoken_ = false;
    bool notifiedEnabled_ = false;
    bool started_ = false;
    bool waitingToStart_ = false;  // on the world's list of starts to run
    bool updating_ = false;        // on the world's list of per-frame steps
};

}  // namespace engine
