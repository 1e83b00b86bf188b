/*
 * Steps four dials of two kinds, each through its own range of eight values, and goes on to
 * STAGE112 when the shared check passes.
 */
#include "game/boxanswer/kelobox7_answer.h"

#include "game/views.h"

namespace game {

KELO_REGISTER(Kelobox7Answer) {
    describeFields(type);
    KELO_OP(PushBotton1);
    KELO_OP(PushBotton2);
    KELO_OP(PushBotton3);
    KELO_OP(PushBotton4);
    KELO_OP(ChangeButtonNumberTOKEI);
    KELO_OP(ChangeButtonNumberHANTOKEI);
    KELO_OP(AnswerButton);
    KELO_CALLBACK(STAGE112);
}

void Kelobox7Answer::PushBotton1() { push(&Kelobox7Answer::ChangeButtonNumberHANTOKEI, 0); }
void Kelobox7Answer::PushBotton2() { push(&Kelobox7Answer::ChangeButtonNumberTOKEI, 1); }
void Kelobox7Answer::PushBotton3() { push(&Kelobox7Answer::ChangeButtonNumberHANTOKEI, 2); }
void Kelobox7Answer::PushBotton4() { push(&Kelobox7Answer::ChangeButtonNumberTOKEI, 3); }

// Fits only dials whose kDials range starts at 0: on a dial standing at 8 it would compute 9, find
// it past the end and drop to 0, outside that dial's values.
void Kelobox7Answer::ChangeButtonNumberTOKEI(int buttonNo) { step(buttonNo, {NUMBER_TOKEI0, 8}); }
void Kelobox7Answer::ChangeButtonNumberHANTOKEI(int buttonNo) { step(buttonNo, {NUMBER_HANTOKEI0, 8}); }

void Kelobox7Answer::AnswerButton() {
    if (opens()) STAGE112();
}

KELO_DEFINE_STAGE(Kelobox7Answer, 112)

}  // namespace game
