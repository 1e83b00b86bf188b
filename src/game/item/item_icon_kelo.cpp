#include "game/item/item_icon_kelo.h"

#include "engine/registry.h"
#include "game/flags.h"
#include "game/move/moves_kelo.h"

namespace game {

// The checks run from the frame step only; nothing binds them.
KELO_REGISTER(ItemIconKelo) {
    KELO_FIELD(Icon1_1);
    KELO_FIELD(Icon2_1);
    KELO_FIELD(Icon3_1);
    KELO_FIELD(Icon4_1);
    KELO_FIELD(Icon5_1);
    KELO_FIELD(Icon7_1);
    KELO_FIELD(Icon9_1);
}

namespace {
// A first-form picture goes for good once its item has changed.
void hideOnceSet(const engine::Ref<engine::GameObject>& picture, int changed) {
    if (flag::isSet(changed)) picture->setActive(false);
}
}  // namespace

void ItemIconKelo::ITEM1_1() { hideOnceSet(Icon1_1, flag::kItem1Second); }
void ItemIconKelo::ITEM2_1() { hideOnceSet(Icon2_1, flag::kItem2Second); }
void ItemIconKelo::ITEM3_1() { hideOnceSet(Icon3_1, flag::kItem3Second); }
void ItemIconKelo::ITEM4_1() { hideOnceSet(Icon4_1, flag::kItem4Second); }
void ItemIconKelo::ITEM5_1() { hideOnceSet(Icon5_1, flag::kItem5Second); }
void ItemIconKelo::ITEM9_1() { hideOnceSet(Icon9_1, flag::kItem8AppliedToItem9); }

// Item 7 shows as two pieces exactly while both are held and none placed.
void ItemIconKelo::ITEM7_1() {
    bool a = flag::isSet(flag::kItem7PieceA), b = flag::isSet(flag::kItem7PieceB);
    if (a && b && !flag::isSet(flag::kItem7PlacedFirst)) Icon7_1->setActive(false);
    else if (a || b) Icon7_1->setActive(true);
}

void ItemIconKelo::update() {
    ITEM1_1();
    ITEM2_1();
    ITEM3_1();
    ITEM4_1();
    ITEM5_1();
    ITEM7_1();
    ITEM9_1();
}

}  // namespace game
