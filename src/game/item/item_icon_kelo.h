#pragma once

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"

namespace game {

// Keeps each slot icon in the item's current form: the first-form picture
// lies over the changed one and is hidden once the change is recorded.
class ItemIconKelo : public engine::Component {
    KELO_COMPONENT(ItemIconKelo)

    engine::Ref<engine::GameObject> Icon1_1;
    engine::Ref<engine::GameObject> Icon2_1;
    engine::Ref<engine::GameObject> Icon3_1;
    engine::Ref<engine::GameObject> Icon4_1;
    engine::Ref<engine::GameObject> Icon5_1;
    engine::Ref<engine::GameObject> Icon7_1;
    engine::Ref<engine::GameObject> Icon9_1;

    // The seven checks of every frame, in this order.
    void ITEM1_1();
    void ITEM2_1();
    void ITEM3_1();
    void ITEM4_1();
    void ITEM5_1();
    void ITEM7_1();
    void ITEM9_1();

protected:
    void update() override;
};

}  // namespace game
