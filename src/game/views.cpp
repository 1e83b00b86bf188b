#include "game/views.h"

#include <charconv>
#include <set>
#include <unordered_map>
#include <vector>

#include "engine/ui/button.h"
#include "engine/world.h"

namespace game::views {

namespace {

std::optional<int> number(std::string_view digits) {
    int n = 0;
    auto end = digits.data() + digits.size();
    auto r = std::from_chars(digits.data(), end, n);
    if (digits.empty() || r.ec != std::errc() || r.ptr != end) return std::nullopt;
    return n;
}

void addGoTos(engine::GameObject& o, Strip which, std::set<float>& places) {
    if (auto* button = o.getComponent<engine::Button>())
        for (const engine::Binding& b : button->onClick)
            if (auto x = b.operation ? goToX(which, b.operation->name) : std::nullopt) places.insert(*x);
    for (auto& child : o.children()) addGoTos(*child, which, places);
}

// The views beside the one in sight and those its buttons go to.
std::vector<engine::GameObject*> viewsSoon(engine::GameObject& strip, Strip which) {
    std::unordered_map<float, engine::GameObject*> viewsByStripX;  // the view that shows with the strip there
    for (auto& view : strip.children())
        if (view->alive()) viewsByStripX.try_emplace(-view->localPosition().x, view.get());
    auto viewAt = [&](float stripX) {
        auto it = viewsByStripX.find(stripX);
        return it == viewsByStripX.end() ? nullptr : it->second;
    };
    float x = strip.localPosition().x;
    engine::GameObject* inSight = viewAt(x);
    if (!inSight) return {};
    std::vector<engine::GameObject*> soon{viewAt(x - kStep), viewAt(x + kStep)};
    std::set<float> goTos;
    addGoTos(*inSight, which, goTos);
    for (float place : goTos)
        if (place != x - kStep && place != x + kStep) soon.push_back(viewAt(place));
    return soon;
}

}  // namespace

std::optional<float> goToX(Strip strip, std::string_view op) {
    if (strip == Strip::Rooms) {
        if (!op.starts_with("STAGE") || op.size() != 8) return std::nullopt;
        auto n = number(op.substr(5));
        return n && *n >= 1 && *n <= kViews ? std::optional(viewX(*n)) : std::nullopt;
    }
    if (!op.starts_with("ITEM")) return std::nullopt;
    auto cut = op.find('_');
    if (cut == std::string_view::npos) return std::nullopt;
    auto item = number(op.substr(4, cut - 4)), closeUp = number(op.substr(cut + 1));
    if (!item || !closeUp || *item < 1 || *item > 10 || *closeUp < 1 || *closeUp > kItemViewCounts[*item - 1])
        return std::nullopt;
    return itemViewX(*item, *closeUp);
}

// One pass over the views and one over the bindings, each go-to counted
// once, and only for where the strip stands when the tap's operations are
// done: a button bound to go-tos thousands of times moves it as often.
void loadNeighboursAhead(engine::GameObject& strip, Strip which) {
    engine::Ref<engine::GameObject> held(&strip);
    strip.world().showSoon([held, which] {
        engine::GameObject* alive = held.get();
        return alive ? viewsSoon(*alive, which) : std::vector<engine::GameObject*>();
    });
}

}  // namespace game::views
