/*
 * Turns four push operations into steps of the shared mechanism and goes on to STAGE136 once its
 * answer check passes.
 */
#include "game/boxanswer/kelobox8_answer.h"

#include "game/views.h"

namespace game {

KELO_REGISTER(Kelobox8Answer) {
    describeFields(type);
    KELO_OP(PushBotton1);
    KELO_OP(PushBotton2);
    KELO_OP(PushBotton3);
    KELO_OP(PushBotton4);
    KELO_OP(ChangeButtonNumberL);
    KELO_OP(AnswerButton);
    KELO_CALLBACK(STAGE136);
}

void Kelobox8Answer::PushBotton1() { push(&Kelobox8Answer::ChangeButtonNumberL, 0); }
void Kelobox8Answer::PushBotton2() { push(&Kelobox8Answer::ChangeButtonNumberL, 1); }
void Kelobox8Answer::PushBotton3() { push(&Kelobox8Answer::ChangeButtonNumberL, 2); }
void Kelobox8Answer::PushBotton4() { push(&Kelobox8Answer::ChangeButtonNumberL, 3); }

void Kelobox8Answer::ChangeButtonNumberL(int buttonNo) { step(buttonNo, {NUMBER0, kPictures}); }

// The check compares the dials with answer first and then reads the lock's kRequiredFlags; a
// failure of either plays SE 5 and ends here.
void Kelobox8Answer::AnswerButton() {
    if (opens()) STAGE136();
}

KELO_DEFINE_STAGE(Kelobox8Answer, 136)

}  // namespace game
