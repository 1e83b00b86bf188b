#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/ref.h"

namespace engine {

class World;

// A node of a scene: a name, an active flag, a local position and rotation
// relative to its parent, a size (the area that taps and drawing use, centred
// on the position), children and components. Active in the scene means it
// and every parent are active; the object keeps that state, so asking costs
// nothing.
class GameObject final : public Lifetime {
public:
    GameObject(World& world, std::string name);
    ~GameObject();

    const std::string& name() const { return name_; }
    // Names from the root down, joined with '/': how scene files and traces name it.
    std::string path() const;
    World& world() const { return *world_; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const { return activeInScene_ && alive(); }
    void setActive(bool active);

    Vec3 localPosition() const { return position_; }
    // Places the object at once (and says so in the trace).
    void setLocalPosition(Vec3 position);
    Vec3 worldPosition() const;
    float rotation() const { return rotation_; }  // degrees about the screen axis
    void setRotation(float degrees);
    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

    // All that this object and its active children may draw, relative to its
    // position: its own area whatever its turn, what its components draw
    // beyond it (a text's letters) and its children's. Worked out again only
    // after something in it moved, resized, came, went or changed its text.
    const Extent& drawnExtent() { return extentDirty_ ? measureExtent() : extent_; }
    // A component of this object now draws over a different area.
    void drawnExtentChanged();

    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    GameObject* child(std::string_view name) const;
    GameObject* root();

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && c->alive()) return t;
        return nullptr;
    }
    template <class T>
    T& addComponent();
    Component& addComponent(std::unique_ptr<Component> component);

    // Marked objects (roots) survive scene loads.
    bool keptAcrossScenes() const { return keepAcrossScenes_; }

private:
    friend class World;
    friend class SceneBuilder;
    friend class Tweens;
    void placeWithoutTrace(Vec3 position);
    // Takes the parent's state; for objects joining the world.
    void joinScene() { activeInScene_ = active_ && (!parent_ || parent_->activeInScene_); }
    void activationChanged();
    const Extent& measureExtent();

    World* world_;
    std::string name_;
    bool active_ = true;
    bool activeInScene_ = false;  // set when the object joins the world
    bool keepAcrossScenes_ = false;
    bool extentDirty_ = true;
    Extent extent_;
    Vec3 position_;
    float rotation_ = 0;
    Vec2 size_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T& GameObject::addComponent() {
    return static_cast<T&>(addComponent(std::make_unique<T>()));
}

}  // namespace engine
