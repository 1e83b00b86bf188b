/*
 * Builds a text panel about the running room and frames around its tappable buttons, and adds both
 * to the display list. draw() adds each part only while its switch is on, the frames first and the
 * panel last. infoLines() reads the world afresh on each call and keeps nothing between frames; a
 * component it cannot find only shortens the list.
 */
#include "app/author_overlay.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/display_list.h"
#include "game/kelo_flag_manager.h"
#include "game/move/moves_kelo.h"
#include "game/views.h"
#include "platform/sim/overlay_drawing.h"

namespace app {

namespace {

constexpr int kFontSize = 34;
constexpr float kLineHeight = 44;
constexpr std::size_t kFlagsPerLine = 16;
const platform::Rgba kPanel{0, 0, 0, 0.7f};
const platform::Rgba kText{1, 1, 0.6f, 1};
const platform::Rgba kOutline{1, 0.2f, 0.8f, 1};

// x and y are the centre of the box, w and h its full size. The strips are centred on its edges,
// so half their thickness falls outside.
void outline(platform::DisplayList& list, float x, float y, float w, float h) {
    constexpr float t = 4;
    platform::sim::addBox(list, {x, y + h / 2, w, t}, kOutline);
    platform::sim::addBox(list, {x, y - h / 2, w, t}, kOutline);
    platform::sim::addBox(list, {x - w / 2, y, t, h}, kOutline);
    platform::sim::addBox(list, {x + w / 2, y, t, h}, kOutline);
}

}  // namespace

std::vector<std::string> AuthorOverlay::infoLines() const {
    auto* room = world_.findComponent<game::MovesKelo>();
    if (!room) return {"scene " + world_.sceneName() + ": no room here"};
    std::vector<std::string> lines;
    if (auto* strip = room->PanelRooms.get()) {
        int view = game::views::viewAt(strip->localPosition().x);
        lines.push_back(view ? "view " + std::to_string(view) : "between views");
    }
    if (auto* strip = room->PanelItems.get()) {
        int k = game::views::itemViewAt(strip->localPosition().x);
        lines.push_back(k >= 0 ? "close-up " + game::views::itemViewName(k) : "no close-up");
    }
    auto* store = world_.findComponent<game::keloFlagManager>();
    if (!store) return lines;
    std::string selected = "nothing selected";
    // Flags 11 to 20 stand for items 1 to 10, so flag 13 gives "item 3 selected"; if several are
    // set, the highest wins.
    for (int item = 1; item <= 10; ++item)
        if (store->flags[static_cast<std::size_t>(10 + item)]) selected = "item " + std::to_string(item) + " selected";
    lines.push_back(selected);
    std::vector<std::string> set;
    for (std::size_t i = 0; i < store->flags.size(); ++i)
        if (store->flags[i]) set.push_back(std::to_string(i));
    std::string line = "flags:";
    for (std::size_t i = 0; i < set.size(); ++i) {
        // Wraps before the 17th number, the 33rd and so on: 20 set flags give one line of 16 and
        // an indented one of 4.
        if (i && i % kFlagsPerLine == 0) {
            lines.push_back(line);
            line = "      ";
        }
        line += " " + set[i];
    }
    lines.push_back(set.empty() ? "no flag set" : line);
    return lines;
}

void AuthorOverlay::draw(platform::DisplayList& list) {
    if (outlines_)
        for (const engine::TapTarget& t : engine::tapTargets(world_)) {
            engine::Vec2 size = t.button->gameObject().size();
            outline(list, t.point.x, t.point.y, std::max(size.x, 24.0f), std::max(size.y, 24.0f));
        }
    if (!info_) return;
    std::vector<std::string> lines = infoLines();
    // Below the top banner, over the whole width.
    float height = kLineHeight * static_cast<float>(lines.size()) + 20;
    // y grows upwards from the middle of a 1080 by 1920 screen, so the panel hangs from y 800.
    // Five lines make it 240 high, centred on 680, with the first label at 768.
    float top = 960 - 160;
    platform::sim::addBox(list, {0, top - height / 2, 1080, height}, kPanel);
    for (std::size_t i = 0; i < lines.size(); ++i)
        platform::sim::addLabel(list, lines[i], 0, top - 10 - kLineHeight * (static_cast<float>(i) + 0.5f), kFontSize,
                                kText);
}

}  // namespace app
