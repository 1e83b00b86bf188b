/*
 * Binds two push operations to a twelve-value step and goes on to STAGE049 when dials and required
 * flag both pass.
 */
#include "game/boxanswer/kelobox4_answer.h"

#include "game/views.h"

namespace game {

KELO_REGISTER(Kelobox4Answer) {
    describeFields(type);
    KELO_OP(PushBotton1);
    KELO_OP(PushBotton2);
    KELO_OP(ChangeButtonNumberL);
    KELO_OP(AnswerButton);
    KELO_CALLBACK(STAGE049);
}

void Kelobox4Answer::PushBotton1() { push(&Kelobox4Answer::ChangeButtonNumberL, 0); }
void Kelobox4Answer::PushBotton2() { push(&Kelobox4Answer::ChangeButtonNumberL, 1); }

void Kelobox4Answer::ChangeButtonNumberL(int buttonNo) { step(buttonNo, {NUMBER0, kPictures}); }

// With the right setting but the flag unset, opens plays SE 5 and returns false, so STAGE049 is
// not called.
void Kelobox4Answer::AnswerButton() {
    if (opens()) STAGE049();
}

KELO_DEFINE_STAGE(Kelobox4Answer, 049)

}  // namespace game
