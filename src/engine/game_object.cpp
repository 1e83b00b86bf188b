#include "engine/game_object.h"

#include "engine/format.h"
#include "engine/registry.h"
#include "engine/world.h"

namespace engine {

GameObject::GameObject(World& world, std::string name) : world_(&world), name_(std::move(name)) {}

GameObject::~GameObject() = default;

std::string GameObject::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return alive();
}

void GameObject::setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    world_->trace(active ? "show" : "hide", path());
    activationChanged();
}

// Components below this object learn that they became active or inactive in
// the scene: awake on the first activation, then onEnable / onDisable.
void GameObject::activationChanged() {
    if (!alive()) return;
    if (activeInHierarchy()) world_->wake(*this);
    // By index: an onEnable may add a component to this object.
    for (std::size_t i = 0; i < components_.size(); ++i) world_->refreshEnabled(*components_[i]);
    std::vector<GameObject*> kids;
    for (auto& k : children_) kids.push_back(k.get());
    for (GameObject* k : kids)
        if (k->active_) k->activationChanged();
}

void GameObject::setLocalPosition(Vec3 position) {
    position_ = position;
    world_->trace("pos", path() + " " + formatVec3(position));
}

Vec3 GameObject::worldPosition() const {
    return parent_ ? parent_->worldPosition() + position_ : position_;
}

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
    world_->registerComponent(c);
    if (activeInHierarchy()) {
        world_->wake(*this);
        world_->refreshEnabled(c);
    }
    return c;
}

}  // namespace engine
