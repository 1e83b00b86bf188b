#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "engine/game_object.h"
#include "engine/ref.h"

// Where every view and close-up lies. The room strip holds views 1-210 side by
// side towards negative x, the item strip the 41 close-ups towards positive x;
// a go-to of any class puts its strip at the value computed here, and only here.
namespace game::views {

inline constexpr float kStep = 2500;
inline constexpr int kViews = 210;
inline constexpr float kItemStripClosedX = -kStep;

// Close-ups per item, items 1-10.
inline constexpr int kItemViewCounts[] = {3, 3, 3, 3, 3, 3, 3, 4, 4, 12};

constexpr float viewX(int view) { return -kStep * static_cast<float>(view - 1); }

// k of close-up b of item a: the close-ups of the items before a, then b - 1.
constexpr int itemViewIndex(int item, int closeUp) {
    int k = 0;
    for (int i = 1; i < item; ++i) k += kItemViewCounts[i - 1];
    return k + closeUp - 1;
}
constexpr float itemViewX(int item, int closeUp) { return kStep * static_cast<float>(itemViewIndex(item, closeUp)); }
inline constexpr int kItemViews = itemViewIndex(10, kItemViewCounts[9]) + 1;

// The view a room strip at x shows, 0 where x is no view's place.
inline int viewAt(float x) {
    int view = static_cast<int>(std::lround(-x / kStep)) + 1;
    return view >= 1 && view <= kViews && viewX(view) == x ? view : 0;
}
// The close-up (its k, counted from 0) an item strip at x shows, -1 where none does.
inline int itemViewAt(float x) {
    int k = static_cast<int>(std::lround(x / kStep));
    return k >= 0 && k < kItemViews && kStep * static_cast<float>(k) == x ? k : -1;
}
// "ITEMa_b" of close-up k.
inline std::string itemViewName(int k) {
    int item = 1;
    for (int count : kItemViewCounts) {
        if (k < count) break;
        k -= count;
        ++item;
    }
    return "ITEM" + std::to_string(item) + "_" + std::to_string(k + 1);
}

// "001" -> 1: the number in the digits of a STAGE or slot name, read at
// compile time (the digits cannot be an integer literal: 010 would be octal).
consteval int numberOf(std::string_view digits) {
    int n = 0;
    for (char c : digits) n = n * 10 + (c - '0');
    return n;
}

// The strips, for what their go-to operations are called.
enum class Strip { Rooms, Items };

// The strip position that the go-to `op` of that strip puts it at
// ("STAGE005" on the room strip, "ITEM2_3" on the item strip), if `op` is one.
std::optional<float> goToX(Strip strip, std::string_view op);

// The pictures a tap on the view now in sight may show next are loaded
// ahead: those of the views on either side of it (where most conditional
// moves lead) and of the views its buttons go to.
void loadNeighboursAhead(engine::GameObject& strip, Strip which);

inline void goToView(const engine::Ref<engine::GameObject>& panelRooms, int view) {
    panelRooms->setLocalPosition({viewX(view), 0, 0});
    loadNeighboursAhead(*panelRooms, Strip::Rooms);
}
inline void goToItemView(const engine::Ref<engine::GameObject>& panelItems, int item, int closeUp) {
    panelItems->setLocalPosition({itemViewX(item, closeUp), 0, 0});
    loadNeighboursAhead(*panelItems, Strip::Items);
}

}  // namespace game::views

// X(nnn) for the views 001 ... 210, three digits as in STAGEnnn.
#define KELO_DECADE(X, d) X(d##0) X(d##1) X(d##2) X(d##3) X(d##4) X(d##5) X(d##6) X(d##7) X(d##8) X(d##9)
#define KELO_STAGES(X)                                                                                               \
    X(001)                                                                                                           \
    X(002) X(003) X(004) X(005) X(006) X(007) X(008) X(009) KELO_DECADE(X, 01) KELO_DECADE(X, 02) KELO_DECADE(X, 03) \
        KELO_DECADE(X, 04) KELO_DECADE(X, 05) KELO_DECADE(X, 06) KELO_DECADE(X, 07) KELO_DECADE(X, 08)               \
            KELO_DECADE(X, 09) KELO_DECADE(X, 10) KELO_DECADE(X, 11) KELO_DECADE(X, 12) KELO_DECADE(X, 13)           \
                KELO_DECADE(X, 14) KELO_DECADE(X, 15) KELO_DECADE(X, 16) KELO_DECADE(X, 17) KELO_DECADE(X, 18)       \
                    KELO_DECADE(X, 19) KELO_DECADE(X, 20) X(210)

// X(a, b) for the close-ups ITEMa_b.
#define KELO_ITEM_VIEWS(X)                                                                                          \
    X(1, 1)                                                                                                         \
    X(1, 2) X(1, 3) X(2, 1) X(2, 2) X(2, 3) X(3, 1) X(3, 2) X(3, 3) X(4, 1) X(4, 2) X(4, 3) X(5, 1) X(5, 2) X(5, 3) \
        X(6, 1) X(6, 2) X(6, 3) X(7, 1) X(7, 2) X(7, 3) X(8, 1) X(8, 2) X(8, 3) X(8, 4) X(9, 1) X(9, 2) X(9, 3)     \
            X(9, 4) X(10, 1) X(10, 2) X(10, 3) X(10, 4) X(10, 5) X(10, 6) X(10, 7) X(10, 8) X(10, 9) X(10, 10)      \
                X(10, 11) X(10, 12)

// Declares and defines the go-to members of a class with a PanelRooms / PanelItems field.
#define KELO_DECLARE_STAGE(n) void STAGE##n();
#define KELO_DECLARE_ITEM_VIEW(a, b) void ITEM##a##_##b();
#define KELO_DEFINE_STAGE(Class, n) \
    void Class::STAGE##n() { ::game::views::goToView(PanelRooms, ::game::views::numberOf(#n)); }
#define KELO_DEFINE_ITEM_VIEW(Class, a, b) \
    void Class::ITEM##a##_##b() { ::game::views::goToItemView(PanelItems, a, b); }
#define KELO_REGISTER_STAGE(n) KELO_OP(STAGE##n);
#define KELO_REGISTER_ITEM_VIEW(a, b) KELO_OP(ITEM##a##_##b);
