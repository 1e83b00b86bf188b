#include "game/views.h"

#include <charconv>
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

// The view of the strip that shows when the strip stands at `stripX`.
engine::GameObject* viewAt(engine::GameObject& strip, float stripX) {
    for (auto& view : strip.children())
        if (view->alive() && view->localPosition().x == -stripX) return view.get();
    return nullptr;
}

void addGoTos(engine::GameObject& o, engine::GameObject& strip, Strip which, std::vector<engine::GameObject*>& out) {
    if (auto* button = o.getComponent<engine::Button>())
        for (const engine::Binding& b : button->onClick)
            if (auto x = b.operation ? goToX(which, b.operation->name) : std::nullopt)
                if (engine::GameObject* view = viewAt(strip, *x)) out.push_back(view);
    for (auto& child : o.children()) addGoTos(*child, strip, which, out);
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

void loadNeighboursAhead(engine::GameObject& strip, Strip which) {
    float x = strip.localPosition().x;
    engine::GameObject* inSight = viewAt(strip, x);
    if (!inSight) return;
    std::vector<engine::GameObject*> soon{viewAt(strip, x - kStep), viewAt(strip, x + kStep)};
    addGoTos(*inSight, strip, which, soon);
    strip.world().showSoon(soon);
}

}  // namespace game::views
