#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "game/move/moves_kelo.h"
#include "game/views.h"

namespace game {

// The close-up viewer: opens the selected item's close-up in its current
// form, and moves between close-ups. The viewer is the item strip itself.
class MoveAboutItemsKelo : public engine::Component {
    KELO_COMPONENT(MoveAboutItemsKelo)

    engine::Ref<engine::GameObject> PanelItems;

#define KELO_DECLARE_OPEN(n) void OpenItem##n();
    KELO_TEN(KELO_DECLARE_OPEN)
#undef KELO_DECLARE_OPEN

    KELO_ITEM_VIEWS(KELO_DECLARE_ITEM_VIEW)

private:
    void open(int item);
};

// The rows OpenItem<item> tries, as a tool reads them (see HandlerRow).
std::vector<HandlerRow> openItemRows(int item);

}  // namespace game
