#include "engine/game_object.h"

#include <cmath>

#include "engine/format.h"
#include "engine/registry.h"
#include "engine/world.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

GameObject::~GameObject() = default;

std::string GameObject::path() const { return parent_ ? parent_->path() + "/" + name_ : name_; }

void GameObject::setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    world_->objectChanged(*this);
    if (world_->tracing()) world_->trace(active ? "show" : "hide", path());
    world_->drawingChanged();
    if (parent_) parent_->drawnExtentChanged();
    activationChanged();
}

// Components below this object learn that they became active or inactive in
// the scene: awake on the first activation, then onEnable / onDisable.
void GameObject::activationChanged() {
    if (!alive()) return;
    bool was = activeInScene_;
    joinScene();
    if (activeInScene_ == was) return;  // a parent keeps it hidden, or it already showed
    if (activeInScene_) world_->wake(*this);
    // By index: an onEnable may add a component to this object.
    for (std::size_t i = 0; i < components_.size(); ++i) world_->refreshEnabled(*components_[i]);
    if (children_.empty()) return;
    // A snapshot: the steps may add or destroy children.
    std::vector<GameObject*> kids;
    for (auto& k : children_) kids.push_back(k.get());
    for (GameObject* k : kids)
        if (k->active_) k->activationChanged();
}

void GameObject::setLocalPosition(Vec3 position) {
    placeWithoutTrace(position);
    if (world_->tracing()) world_->trace("pos", path() + " " + formatVec3(position));
}

void GameObject::placeWithoutTrace(Vec3 position) {
    if (position == position_) return;
    position_ = position;
    world_->objectChanged(*this);
    world_->drawingChanged();
    if (parent_) parent_->drawnExtentChanged();
}

void GameObject::setRotation(float degrees) {
    rotation_ = degrees;
    world_->drawingChanged();
}

void GameObject::setSize(Vec2 size) {
    size_ = size;
    drawnExtentChanged();
}

// Marks the way up to the root: an object whose extent is out of date has
// ancestors whose extents are out of date too, so the walk ends at the first.
void GameObject::drawnExtentChanged() {
    world_->drawingChanged();
    for (GameObject* o = this; o && !o->extentDirty_; o = o->parent_) o->extentDirty_ = true;
}

const Extent& GameObject::measureExtent() {
    // The circle through the corners holds the area at any turn.
    float reach = size_.x > 0 && size_.y > 0 ? std::hypot(size_.x, size_.y) / 2 : 0;
    Extent e = reach > 0 ? Extent::around(reach, reach) : Extent{};
    for (auto& c : components_)
        if (c->alive() && c->enabled()) e.add(c->drawnExtent());
    for (auto& k : children_)
        if (k->alive() && k->active_) e.add(k->drawnExtent().shifted(k->position_.x, k->position_.y));
    extent_ = e;
    extentDirty_ = false;
    return extent_;
}

Vec3 GameObject::worldPosition() const { return parent_ ? parent_->worldPosition() + position_ : position_; }

GameObject* GameObject::child(std::string_view name) const {
    for (auto& c : children_)
        if (c->alive() && c->name_ == name) return c.get();
    return nullptr;
}

GameObject* GameObject::root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

Component& GameObject::addComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.object_ = this;
    // Added in code rather than by a scene file: the steps and traces name it by its type.
    if (!c.type_) c.type_ = Registry::instance().find(std::type_index(typeid(c)));
    components_.push_back(std::move(component));
    drawnExtentChanged();
    world_->registerComponent(c);
    if (activeInHierarchy()) {
        world_->wake(*this);
        world_->refreshEnabled(c);
    }
    return c;
}

}  // namespace engine
