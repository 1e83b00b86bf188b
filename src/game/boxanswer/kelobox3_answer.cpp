/*
 * Routes four push operations through one nine-value step and moves to STAGE003 when the shared
 * check accepts the dials.
 */
#include "game/boxanswer/kelobox3_answer.h"

#include "game/views.h"

namespace game {

KELO_REGISTER(Kelobox3Answer) {
    describeFields(type);
    KELO_OP(PushBotton1);
    KELO_OP(PushBotton2);
    KELO_OP(PushBotton3);
    KELO_OP(PushBotton4);
    KELO_OP(ChangeButtonNumberL);
    KELO_OP(AnswerButton);
    KELO_CALLBACK(STAGE003);
}

void Kelobox3Answer::PushBotton1() { push(&Kelobox3Answer::ChangeButtonNumberL, 0); }
void Kelobox3Answer::PushBotton2() { push(&Kelobox3Answer::ChangeButtonNumberL, 1); }
void Kelobox3Answer::PushBotton3() { push(&Kelobox3Answer::ChangeButtonNumberL, 2); }
void Kelobox3Answer::PushBotton4() { push(&Kelobox3Answer::ChangeButtonNumberL, 3); }

// Also registered as an operation of its own; called directly, it steps the dial without SE 3,
// which push plays.
void Kelobox3Answer::ChangeButtonNumberL(int buttonNo) { step(buttonNo, {NUMBER0, kPictures}); }

void Kelobox3Answer::AnswerButton() {
    if (opens()) STAGE003();
}

KELO_DEFINE_STAGE(Kelobox3Answer, 003)

}  // namespace game
