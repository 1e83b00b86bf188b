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
// and every parent are active.
class GameObject final : public Lifetime {
public:
    GameObject(World& world, std::string name);
    ~GameObject();

    const std::string& name() const { return name_; }
    // Names from the root down, joined with '/': how scene files and traces name it.
    std::string path() const;
    World& world() const { return *world_; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    Vec3 localPosition() const { return position_; }
    // Places the object at once (and says so in the trace).
    void setLocalPosition(Vec3 position);
    Vec3 worldPosition() const;
    float rotation() const { return rotation_; }  // degrees about the screen axis
    void setRotation(float degrees) { rotation_ = degrees; }
    Vec2 size() const { return size_; }
    void setSize(Vec2 size) { size_ = size; }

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
    void placeWithoutTrace(Vec3 position) { position_ = position; }
    void setActiveWithoutNotice(bool active) { active_ = active; }
    void activationChanged();

    World* world_;
    std::string name_;
    bool active_ = true;
    bool keepAcrossScenes_ = false;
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
