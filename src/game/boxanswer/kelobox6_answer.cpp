/*
 * Wires nine push operations to a single three-value step, and the answer operation to the shared
 * check, which also looks at two flags. A push travels through DialLock::push, which plays SE 3
 * and then calls ChangeButtonNumberL with the dial's index. A passing check leads to STAGE103.
 */
#include "game/boxanswer/kelobox6_answer.h"

#include "game/views.h"

namespace game {

KELO_REGISTER(Kelobox6Answer) {
    describeFields(type);
    KELO_OP(PushBotton1);
    KELO_OP(PushBotton2);
    KELO_OP(PushBotton3);
    KELO_OP(PushBotton4);
    KELO_OP(PushBotton5);
    KELO_OP(PushBotton6);
    KELO_OP(PushBotton7);
    KELO_OP(PushBotton8);
    KELO_OP(PushBotton9);
    KELO_OP(ChangeButtonNumberL);
    KELO_OP(AnswerButton);
    KELO_CALLBACK(STAGE103);
}

void Kelobox6Answer::PushBotton1() { push(&Kelobox6Answer::ChangeButtonNumberL, 0); }
void Kelobox6Answer::PushBotton2() { push(&Kelobox6Answer::ChangeButtonNumberL, 1); }
void Kelobox6Answer::PushBotton3() { push(&Kelobox6Answer::ChangeButtonNumberL, 2); }
void Kelobox6Answer::PushBotton4() { push(&Kelobox6Answer::ChangeButtonNumberL, 3); }
void Kelobox6Answer::PushBotton5() { push(&Kelobox6Answer::ChangeButtonNumberL, 4); }
void Kelobox6Answer::PushBotton6() { push(&Kelobox6Answer::ChangeButtonNumberL, 5); }
void Kelobox6Answer::PushBotton7() { push(&Kelobox6Answer::ChangeButtonNumberL, 6); }
void Kelobox6Answer::PushBotton8() { push(&Kelobox6Answer::ChangeButtonNumberL, 7); }
void Kelobox6Answer::PushBotton9() { push(&Kelobox6Answer::ChangeButtonNumberL, 8); }

void Kelobox6Answer::ChangeButtonNumberL(int buttonNo) { step(buttonNo, {NUMBER0, kPictures}); }

// opens sets the lock's own flag before it returns true, so the flag is already recorded when
// STAGE103 runs.
void Kelobox6Answer::AnswerButton() {
    if (opens()) STAGE103();
}

KELO_DEFINE_STAGE(Kelobox6Answer, 103)

}  // namespace game
