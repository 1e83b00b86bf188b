#pragma once

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"

namespace game {

// Shows the icon of item n in slot n exactly while item n is held.
class IconShowDelKelo : public engine::Component {
    KELO_COMPONENT(IconShowDelKelo)

    engine::Ref<engine::GameObject> Item1, Item2, Item3, Item4, Item5, Item6, Item7, Item8, Item9, Item10;

    void Icon1SD();
    void Icon2SD();
    void Icon3SD();
    void Icon4SD();
    void Icon5SD();
    void Icon6SD();
    void Icon7SD();
    void Icon8SD();
    void Icon9SD();
    void Icon10SD();

protected:
    void update() override;
};

}  // namespace game
