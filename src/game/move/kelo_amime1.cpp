#include "game/move/kelo_amime1.h"

#include "engine/registry.h"
#include "game/flags.h"
#include "game/views.h"

namespace game {

KELO_REGISTER(KeloAmime1) {
    KELO_FIELD(PanelRooms);
    KELO_FIELD(PANEL1);
    KELO_FIELD(PANEL2);
    KELO_OP(Anime1);
    KELO_OP(STAGE140);
    KELO_OP(STAGE143);
    KELO_CALLBACK(mo1);
    KELO_CALLBACK(mo2);
    KELO_CALLBACK(mo3);
}

void KeloAmime1::Anime1() {
    if (!flag::isSet(flag::kItem8Placed)) return;
    if (flag::isSet(flag::kSequencePlayed)) return;
    flag::set(flag::kSequencePlayed, true);
    STAGE143();
    // All three are counted from the tap; the last one lands on view 140
    // wherever the player has gone meanwhile.
    invoke("mo1", 0.5f);
    invoke("mo2", 1.0f);
    invoke("mo3", 1.5f);
}

HandlerRow KeloAmime1::sequenceRow() {
    return {{flag::kItem8Placed}, {flag::kSequencePlayed}, {flag::kSequencePlayed}, {}, {143, 140}, {}, true};
}

void KeloAmime1::mo1() { PANEL1->setActive(false); }
void KeloAmime1::mo2() { PANEL2->setActive(false); }
void KeloAmime1::mo3() { STAGE140(); }

KELO_DEFINE_STAGE(KeloAmime1, 140)
KELO_DEFINE_STAGE(KeloAmime1, 143)

}  // namespace game
