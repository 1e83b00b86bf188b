/*
 * Sets all ten slot icons active or inactive from flag::held in every update, so a placed or
 * used-up item loses its icon without anyone notifying this component.
 */
#include "game/item/icon_show_del_kelo.h"

#include "engine/registry.h"
#include "game/flags.h"
#include "game/move/moves_kelo.h"

namespace game {

#define KELO_ITEM_ICON(n) type.field("Item" #n, &Self::Item##n);
KELO_REGISTER(IconShowDelKelo){KELO_TEN(KELO_ITEM_ICON)}
#define KELO_ICON_CHECK(n) \
    void IconShowDelKelo::Icon##n##SD() { Item##n->setActive(flag::held(n)); }
KELO_TEN(KELO_ICON_CHECK)

    void IconShowDelKelo::update() {
#define KELO_RUN_ICON_CHECK(n) Icon##n##SD();
    KELO_TEN(KELO_RUN_ICON_CHECK)
}

}  // namespace game
