/*
 * Lets four push operations step the dials and STAGE086 follow a correct setting, with the
 * mechanics left to DialLock.
 */
#include "game/boxanswer/kelobox5_answer.h"

#include "game/views.h"

namespace game {

KELO_REGISTER(Kelobox5Answer) {
    describeFields(type);
    KELO_OP(PushBotton1);
    KELO_OP(PushBotton2);
    KELO_OP(PushBotton3);
    KELO_OP(PushBotton4);
    KELO_OP(ChangeButtonNumberL);
    KELO_OP(AnswerButton);
    KELO_CALLBACK(STAGE086);
}

void Kelobox5Answer::PushBotton1() { push(&Kelobox5Answer::ChangeButtonNumberL, 0); }
void Kelobox5Answer::PushBotton2() { push(&Kelobox5Answer::ChangeButtonNumberL, 1); }
void Kelobox5Answer::PushBotton3() { push(&Kelobox5Answer::ChangeButtonNumberL, 2); }
void Kelobox5Answer::PushBotton4() { push(&Kelobox5Answer::ChangeButtonNumberL, 3); }

void Kelobox5Answer::ChangeButtonNumberL(int buttonNo) { step(buttonNo, {NUMBER0, kPictures}); }

// opens has already played SE 4 or SE 5 when it returns, so a wrong setting needs nothing more
// here; the dials keep their values for another try.
void Kelobox5Answer::AnswerButton() {
    if (opens()) STAGE086();
}

KELO_DEFINE_STAGE(Kelobox5Answer, 086)

}  // namespace game
