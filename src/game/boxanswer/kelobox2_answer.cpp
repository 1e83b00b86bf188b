/*
 * Connects six push operations to one shared step and leaves the answer check to DialLock, going
 * on to STAGE003 once the check succeeds.
 */
#include "game/boxanswer/kelobox2_answer.h"

#include "game/views.h"

namespace game {

KELO_REGISTER(Kelobox2Answer) {
    describeFields(type);
    KELO_OP(PushBotton1);
    KELO_OP(PushBotton2);
    KELO_OP(PushBotton3);
    KELO_OP(PushBotton4);
    KELO_OP(PushBotton5);
    KELO_OP(PushBotton6);
    KELO_OP(ChangeButtonNumberL);
    KELO_OP(AnswerButton);
    KELO_CALLBACK(STAGE003);
}

void Kelobox2Answer::PushBotton1() { push(&Kelobox2Answer::ChangeButtonNumberL, 0); }
void Kelobox2Answer::PushBotton2() { push(&Kelobox2Answer::ChangeButtonNumberL, 1); }
void Kelobox2Answer::PushBotton3() { push(&Kelobox2Answer::ChangeButtonNumberL, 2); }
void Kelobox2Answer::PushBotton4() { push(&Kelobox2Answer::ChangeButtonNumberL, 3); }
void Kelobox2Answer::PushBotton5() { push(&Kelobox2Answer::ChangeButtonNumberL, 4); }
// Operation names count from 1 and dial indexes from 0, so the sixth button passes 5, the last
// index step accepts.
void Kelobox2Answer::PushBotton6() { push(&Kelobox2Answer::ChangeButtonNumberL, 5); }

// Three values: 2 + 1 reaches 3 and wraps to 0.
void Kelobox2Answer::ChangeButtonNumberL(int buttonNo) { step(buttonNo, {NUMBER0, kPictures}); }

void Kelobox2Answer::AnswerButton() {
    if (opens()) STAGE003();
}

KELO_DEFINE_STAGE(Kelobox2Answer, 003)

}  // namespace game
