/*
 * Ties the three-dial lock's operations to the shared DialLock mechanism: a push plays the sound
 * and steps one dial, and an accepted answer goes on to STAGE003.
 */
#include "game/boxanswer/kelobox1_answer.h"

#include "game/views.h"

namespace game {

KELO_REGISTER(Kelobox1Answer) {
    describeFields(type);
    KELO_OP(PushBotton1);
    KELO_OP(PushBotton2);
    KELO_OP(PushBotton3);
    KELO_OP(ChangeButtonNumberL);
    KELO_OP(AnswerButton);
    KELO_CALLBACK(STAGE003);
}

void Kelobox1Answer::PushBotton1() { push(&Kelobox1Answer::ChangeButtonNumberL, 0); }
void Kelobox1Answer::PushBotton2() { push(&Kelobox1Answer::ChangeButtonNumberL, 1); }
void Kelobox1Answer::PushBotton3() { push(&Kelobox1Answer::ChangeButtonNumberL, 2); }

// Wraps after 9: NUMBER0 + kPictures is 10, so 9 + 1 becomes 0.
void Kelobox1Answer::ChangeButtonNumberL(int buttonNo) { step(buttonNo, {NUMBER0, kPictures}); }

void Kelobox1Answer::AnswerButton() {
    if (opens()) STAGE003();
}

KELO_DEFINE_STAGE(Kelobox1Answer, 003)

}  // namespace game
