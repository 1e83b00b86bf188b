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

// The design canvas, centred on the origin. What lies wholly outside it is not
// listed: the rooms keep hundreds of pictures side by side on a strip and
// only the one in view should cost anything.
constexpr float kHalfWidth = 540, kHalfHeight = 960;

bool onCanvasAt(float x, float y, float halfW, float halfH) {
    return std::fabs(x) - halfW < kHalfWidth && std::fabs(y) - halfH < kHalfHeight;
}

platform::Rgba rgba(const Color& c) { return {c.r, c.g, c.b, c.a}; }

void visit(GameObject& o, DrawContext& parent) {
    if (!o.alive() || !o.activeSelf()) return;
    Vec3 position = parent.position + o.localPosition();
    if (!o.drawnExtent().shifted(position.x, position.y).overlapsCentred(kHalfWidth, kHalfHeight)) return;
    DrawContext ctx{parent.list, parent.metrics, position, o.size(), parent.rotation + o.rotation()};
    for (auto& c : o.components())
        if (c->alive() && c->enabled()) c->draw(ctx);
    for (auto& child : o.children()) visit(*child, ctx);
}

void addPictures(GameObject& o, std::vector<platform::SharedString>& out) {
    if (!o.alive()) return;
    for (auto& c : o.components())
        if (auto* image = dynamic_cast<Image*>(c.get());
            image && c->alive() && !image->picture().empty() &&
            std::none_of(out.begin(), out.end(), [&](auto& p) { return p == image->picture(); }))
            out.push_back(image->picture());
    for (auto& child : o.children()) addPictures(*child, out);
}

bool containsAt(const GameObject& o, Vec3 at, Vec2 point) {
    Vec2 s = o.size();
    return s.x > 0 && s.y > 0 && std::fabs(point.x - at.x) <= s.x / 2 && std::fabs(point.y - at.y) <= s.y / 2;
}

bool isRaycastTarget(const GameObject& o, bool sliders) {
    for (auto& c : o.components()) {
        if (!c->alive() || !c->enabled()) continue;
        Component::TapRole role = c->tapRole();
        if (role == Component::TapRole::Picture || role == Component::TapRole::Button) return true;
        if (sliders && role == Component::TapRole::Slider) return true;
    }
    return false;
}

// An object's drawn extent holds its own area and those of its active
// children, so a subtree whose extent lies away from a point or off the
// canvas holds nothing a tap there reaches. The test leaves a margin, so
// that rounding never passes over an area that holds the point.
constexpr float kExtentMargin = 1;

bool extentHolds(GameObject& o, Vec3 at, Vec2 point) {
    Extent e = o.drawnExtent().shifted(at.x, at.y);
    return !e.empty() && point.x >= e.minX - kExtentMargin && point.x <= e.maxX + kExtentMargin &&
           point.y >= e.minY - kExtentMargin && point.y <= e.maxY + kExtentMargin;
}

// `parentAt` is the parent's place in the world, so no place is summed up twice.
void topmost(GameObject& o, Vec3 parentAt, Vec2 point, GameObject*& hit, bool sliders) {
    if (!o.alive() || !o.activeSelf()) return;
    Vec3 p = parentAt + o.localPosition();
    if (!extentHolds(o, p, point)) return;
    if (containsAt(o, p, point) && isRaycastTarget(o, sliders)) hit = &o;
    for (auto& child : o.children()) topmost(*child, p, point, hit, sliders);
}

// The button a tap that lands on `hit` goes to: its own, or the nearest above it.
Button* buttonOver(GameObject* hit) {
    for (GameObject* o = hit; o; o = o->parent())
        if (auto* button = o->getComponent<Button>(); button && button->isActiveAndEnabled()) return button;
    return nullptr;
}

// What one walk of the tree finds for tapTargets: the raycast targets that
// reach onto the canvas, in the order topmost() meets them, and the buttons,
// each with where it is.
struct TapScan {
    struct Found {
        GameObject* object;
        Vec3 at;
    };
    std::vector<Found> targets;
    std::vector<Found> buttons;
};

// `parentAt` is the parent's place in the world, so no place is summed up twice.
void scan(GameObject& o, Vec3 parentAt, TapScan& out) {
    if (!o.alive() || !o.activeSelf()) return;
    Vec3 p = parentAt + o.localPosition();
    // A button is kept only when a tap at its centre reaches it, which takes
    // an area below it that holds the centre: on the canvas, and so in the extent.
    if (!o.drawnExtent().shifted(p.x, p.y).overlapsCentred(kHalfWidth + kExtentMargin, kHalfHeight + kExtentMargin))
        return;
    Vec2 s = o.size();
    if (onCanvasAt(p.x, p.y, s.x / 2, s.y / 2) && isRaycastTarget(o, false)) out.targets.push_back({&o, p});
    bool button = onCanvasAt(p.x, p.y, 0, 0) && std::any_of(o.components().begin(), o.components().end(), [](auto& c) {
                      return c->alive() && c->tapRole() == Component::TapRole::Button;
                  });
    if (button) out.buttons.push_back({&o, p});
    for (auto& child : o.children()) scan(*child, p, out);
}

}  // namespace

// A turned rectangle stays within the circle through its corners.
bool DrawContext::onCanvas() const {
    if (rotation == 0) return onCanvasAt(position.x, position.y, size.x / 2, size.y / 2);
    float reach = std::hypot(size.x, size.y) / 2;
    return onCanvasAt(position.x, position.y, reach, reach);
}

void Image::draw(DrawContext& ctx) {
    if (!ctx.onCanvas()) return;
    ctx.list.items.push_back(platform::ImageDraw{picture_, ctx.position.x, ctx.position.y, ctx.size.x, ctx.size.y,
                                                 ctx.rotation, rgba(color_), std::clamp(fillAmount_, 0.0f, 1.0f)});
}

void Text::draw(DrawContext& ctx) {
    rebuildIfDirty(ctx.metrics);
    bool visible = std::any_of(mesh_->begin(), mesh_->end(), [&](const platform::TextVertex& v) {
        return onCanvasAt(ctx.position.x + v.x, ctx.position.y + v.y, 0, 0);
    });
    if (visible) ctx.list.items.push_back(platform::TextDraw{mesh_, ctx.position.x, ctx.position.y, fontSize_});
}

void Slider::draw(DrawContext& ctx) {
    if (!ctx.onCanvas()) return;
    ctx.list.items.push_back(
        platform::SliderDraw{ctx.position.x, ctx.position.y, ctx.size.x, ctx.size.y, fraction(), {1, 1, 1, 1}});
}

void buildDisplayList(World& world, platform::DisplayList& list) {
    static const platform::EstimatedFontMetrics estimate;
    const platform::FontMetrics& metrics =
        world.services().fonts ? *world.services().fonts : static_cast<const platform::FontMetrics&>(estimate);
    list.items.clear();
    list.fade = 0;
    DrawContext top{list, metrics, {}, {}, 0};
    for (auto& root : world.roots()) visit(*root, top);
}

std::vector<platform::SharedString> picturesOf(const std::vector<GameObject*>& objects) {
    std::vector<platform::SharedString> out;
    for (GameObject* o : objects)
        if (o) addPictures(*o, out);
    return out;
}

Button* hitTest(World& world, Vec2 point) {
    GameObject* hit = nullptr;
    for (auto& root : world.roots()) topmost(*root, {}, point, hit, false);
    return buttonOver(hit);
}

// A target that holds a point on the canvas reaches onto it, so the topmost
// of the targets scanned is the one topmost() would find.
std::vector<TapTarget> tapTargets(World& world) {
    TapScan found;
    for (auto& root : world.roots()) scan(*root, {}, found);
    std::vector<TapTarget> out;
    for (const TapScan::Found& b : found.buttons) {
        Vec2 point{b.at.x, b.at.y};
        const auto& overlays = world.services().overlays;
        if (std::any_of(overlays.begin(), overlays.end(),
                        [&](auto* overlay) { return overlay->covers(point.x, point.y); }))
            continue;
        auto hit = std::find_if(found.targets.rbegin(), found.targets.rend(),
                                [&](const TapScan::Found& t) { return containsAt(*t.object, t.at, point); });
        Button* button = buttonOver(hit == found.targets.rend() ? nullptr : hit->object);
        if (button && button == b.object->getComponent<Button>() && button->interactable)
            out.push_back({button, point});
    }
    return out;
}

Slider* sliderAt(World& world, Vec2 point) {
    GameObject* hit = nullptr;
    for (auto& root : world.roots()) topmost(*root, {}, point, hit, true);
    if (!hit) return nullptr;
    auto* slider = hit->getComponent<Slider>();
    return slider && slider->isActiveAndEnabled() ? slider : nullptr;
}

}  // namespace engine
