#include "engine/ui/display_list.h"

#include <algorithm>

#include <cmath>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/world.h"

namespace engine {

namespace {

platform::Rgba rgba(const Color& c) { return {c.r, c.g, c.b, c.a}; }

struct Walker {
    const platform::FontMetrics& metrics;
    platform::DisplayList list;

    void visit(GameObject& o, float parentRotation) {
        if (!o.alive() || !o.activeSelf()) return;
        Vec3 p = o.worldPosition();
        float rotation = parentRotation + o.rotation();
        for (auto& c : o.components()) {
            if (!c->alive() || !c->enabled()) continue;
            if (auto* image = dynamic_cast<Image*>(c.get())) {
                list.items.push_back(platform::ImageDraw{image->picture, p.x, p.y, o.size().x, o.size().y, rotation,
                                                         rgba(image->color), std::clamp(image->fillAmount, 0.0f, 1.0f)});
            } else if (auto* text = dynamic_cast<Text*>(c.get())) {
                text->rebuildIfDirty(metrics);
                platform::TextDraw draw{text->mesh(), text->fontSize()};
                for (auto& v : draw.vertices) {
                    v.x += p.x;
                    v.y += p.y;
                }
                list.items.push_back(std::move(draw));
            } else if (auto* slider = dynamic_cast<Slider*>(c.get())) {
                list.items.push_back(
                    platform::SliderDraw{p.x, p.y, o.size().x, o.size().y, slider->fraction(), {1, 1, 1, 1}});
            }
        }
        for (auto& child : o.children()) visit(*child, rotation);
    }
};

bool contains(const GameObject& o, Vec2 point) {
    Vec3 p = o.worldPosition();
    Vec2 s = o.size();
    return s.x > 0 && s.y > 0 && std::fabs(point.x - p.x) <= s.x / 2 && std::fabs(point.y - p.y) <= s.y / 2;
}

bool isRaycastTarget(const GameObject& o, bool sliders) {
    for (auto& c : o.components()) {
        if (!c->alive() || !c->enabled()) continue;
        if (auto* image = dynamic_cast<Image*>(c.get()); image && image->raycastTarget) return true;
        if (dynamic_cast<Button*>(c.get())) return true;
        if (sliders && dynamic_cast<Slider*>(c.get())) return true;
    }
    return false;
}

void topmost(GameObject& o, Vec2 point, GameObject*& hit, bool sliders) {
    if (!o.alive() || !o.activeSelf()) return;
    if (isRaycastTarget(o, sliders) && contains(o, point)) hit = &o;
    for (auto& child : o.children()) topmost(*child, point, hit, sliders);
}

}  // namespace

platform::DisplayList buildDisplayList(World& world) {
    static const platform::EstimatedFontMetrics estimate;
    const platform::FontMetrics& metrics =
        world.services().fonts ? *world.services().fonts : static_cast<const platform::FontMetrics&>(estimate);
    Walker walker{metrics, {}};
    for (auto& root : world.roots()) walker.visit(*root, 0);
    return std::move(walker.list);
}

Button* hitTest(World& world, Vec2 point) {
    GameObject* hit = nullptr;
    for (auto& root : world.roots()) topmost(*root, point, hit, false);
    for (GameObject* o = hit; o; o = o->parent())
        if (auto* button = o->getComponent<Button>(); button && button->isActiveAndEnabled()) return button;
    return nullptr;
}

Slider* sliderAt(World& world, Vec2 point) {
    GameObject* hit = nullptr;
    for (auto& root : world.roots()) topmost(*root, point, hit, true);
    if (!hit) return nullptr;
    auto* slider = hit->getComponent<Slider>();
    return slider && slider->isActiveAndEnabled() ? slider : nullptr;
}

}  // namespace engine
