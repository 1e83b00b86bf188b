#pragma once

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "game/move/moves_kelo.h"

namespace game {

// The one timed sequence of the rooms: once item 8 is in its place, a tap
// shows view 143, hides PANEL1 and PANEL2 in turn and ends on view 140.
// It plays once per game (flag 128).
class KeloAmime1 : public engine::Component {
    KELO_COMPONENT(KeloAmime1)

    engine::Ref<engine::GameObject> PanelRooms;
    engine::Ref<engine::GameObject> PANEL1;
    engine::Ref<engine::GameObject> PANEL2;

    void Anime1();
    // What Anime1 tests and does, as a tool reads it (see HandlerRow).
    static HandlerRow sequenceRow();
    void STAGE140();
    void STAGE143();

private:
    void mo1();
    void mo2();
    void mo3();
};

}  // namespace game
