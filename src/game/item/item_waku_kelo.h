#pragma once

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "game/move/moves_kelo.h"

// X(nn) for the slots 01 ... 10, as the slot operations write them.
#define KELO_SLOTS(X) X(01) X(02) X(03) X(04) X(05) X(06) X(07) X(08) X(09) X(10)

namespace game {

// The inventory bar: slot n always holds item n; a tap selects or deselects
// it. The selection lives in the flag store (at most one of flags 11-20 set),
// the frames only show it.
class ItemWakuKelo : public engine::Component {
    KELO_COMPONENT(ItemWakuKelo)

#define KELO_WAKU_FIELD(n) engine::Ref<engine::GameObject> Waku##n;
    KELO_TEN(KELO_WAKU_FIELD)
#undef KELO_WAKU_FIELD
    engine::Ref<engine::GameObject> PanelItems;

#define KELO_DECLARE_SLOT(nn) \
    void ITEM##nn##waku();    \
    void ITEM##nn##wakuON();  \
    void ITEM##nn##wakuOFF();
    KELO_SLOTS(KELO_DECLARE_SLOT)
#undef KELO_DECLARE_SLOT

    // The close-up viewer's close button: SE 8, the item strip closed, nothing selected.
    void ITEM_CLOSE();

protected:
    // No selection survives a scene start.
    void start() override;

private:
    void tap(int slot);
    void select(int slot);
    void deselect(int slot);
    void hideAllFrames();
    void clearSelection();
};

}  // namespace game
