/*
 * Picks the close-up an item opens on by testing a table of flag conditions. Each OpenItem
 * operation calls open, which walks that item's rows in order and goes to the close-up of the
 * first that holds. openItemRows hands out the same table, so a tool sees the conditions the game
 * uses.
 */
#include "game/item/move_about_items_kelo.h"

#include <vector>

#include "engine/registry.h"
#include "game/flags.h"

namespace game {

namespace {

using namespace flag;

struct OpenRow {
    flag::Test when;
    int closeUp;  // ITEMn_closeUp
};

OpenRow show(int closeUp, std::vector<int> set, std::vector<int> clear = {}) {
    return {{std::move(set), std::move(clear)}, closeUp};
}

// Per item, the first row that holds picks the close-up; flag 104 plays no
// part, so item 9 opens on its first close-up also after item 8 went into it.
const std::vector<OpenRow>& openRows(int item) {
    // Built on the first call and shared afterwards; item must be 1-10, and item 1 is at index 0.
    // Item 7 opens on close-up 2 only with both pieces taken and flag 106 clear; with one piece,
    // or both and 106 set, it opens on close-up 1.
    static const std::vector<OpenRow> rows[flag::kItems] = {
        {show(1, {selected(1), kItem1First}, {kItem1Second}), show(2, {selected(1), kItem1First, kItem1Second})},
        {show(1, {selected(2), kItem2First}, {kItem2Second}), show(2, {selected(2), kItem2First, kItem2Second})},
        {show(1, {selected(3), kItem3First}, {kItem3Second}), show(2, {selected(3), kItem3First, kItem3Second})},
        {show(1, {selected(4), kItem4First}, {kItem4Second}), show(2, {selected(4), kItem4First, kItem4Second})},
        {show(1, {selected(5), kItem5First}, {kItem5Second}), show(2, {selected(5), kItem5First, kItem5Second})},
        {show(1, {selected(6), kItem6Taken})},
        {show(1, {selected(7), kItem7PieceA}, {kItem7PieceB}), show(1, {selected(7), kItem7PieceB}, {kItem7PieceA}),
         show(2, {selected(7), kItem7PieceA, kItem7PieceB}, {kItem7PlacedFirst}),
         show(1, {selected(7), kItem7PieceA, kItem7PieceB, kItem7PlacedFirst})},
        {show(1, {selected(8), kItem8Taken})},
        {show(1, {selected(9), kItem9Taken})},
        {show(1, {selected(10), kItem10Taken})},
    };
    return rows[item - 1];
}

}  // namespace

// Copies the conditions without testing them, so it reads no flags.
std::vector<HandlerRow> openItemRows(int item) {
    std::vector<HandlerRow> out;
    for (const OpenRow& row : openRows(item))
        out.push_back({row.when.set, row.when.clear, {}, {}, {}, {{item, row.closeUp}}, true});
    return out;
}

KELO_REGISTER(MoveAboutItemsKelo) {
    KELO_FIELD(PanelItems);
#define KELO_OPEN_REGISTER(n) KELO_OP(OpenItem##n);
    KELO_TEN(KELO_OPEN_REGISTER)
    KELO_ITEM_VIEWS(KELO_REGISTER_ITEM_VIEW)
}

#define KELO_DEFINE_OPEN(n) \
    void MoveAboutItemsKelo::OpenItem##n() { open(n); }
KELO_TEN(KELO_DEFINE_OPEN)

#define KELO_ITEM_VIEW_OF_VIEWER(a, b) KELO_DEFINE_ITEM_VIEW(MoveAboutItemsKelo, a, b)
KELO_ITEM_VIEWS(KELO_ITEM_VIEW_OF_VIEWER)

void MoveAboutItemsKelo::open(int item) {
    for (const OpenRow& row : openRows(item)) {
        // Every row requires the item's selected flag, so an unselected item runs through the loop
        // and nothing opens.
        if (!row.when.holds()) continue;
        views::goToItemView(PanelItems, item, row.closeUp);
        return;
    }
}

}  // namespace game
