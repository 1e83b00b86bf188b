/*
 * Generates the registration and method bodies of the ordinary locks from one macro, and spells
 * out lock 7 because its dials step through two different ranges. At run time a push goes through
 * DialLock::push, which plays the sound and calls the step; the answer operation asks opens and
 * moves to the next view on success. A list macro from the header produces the push operations, so
 * its length has to agree with the lock's kDials.
 */
#include "game/boxanswer/kelobox_answers.h"

#include "game/views.h"

// What every lock with ordinary dials registers and defines: a push
// operation per dial (SE 3, then ChangeButtonNumberL), the step, the answer
// check and its own go-to of the view behind it.
#define KELO_ORDINARY_LOCK(Class, DIALS, nnn)                                               \
    KELO_REGISTER(Class) {                                                                  \
        describeFields(type);                                                               \
        DIALS(KELO_REGISTER_PUSH, Class)                                                    \
        KELO_OP(ChangeButtonNumberL);                                                       \
        KELO_OP(AnswerButton);                                                              \
        KELO_CALLBACK(STAGE##nnn);                                                          \
    }                                                                                       \
    DIALS(KELO_DEFINE_PUSH, Class)                                                          \
    void Class::ChangeButtonNumberL(int buttonNo) { step(buttonNo, {NUMBER0, kPictures}); } \
    void Class::AnswerButton() {                                                            \
        if (opens()) STAGE##nnn();                                                          \
    }                                                                                       \
    KELO_DEFINE_STAGE(Class, nnn)                                                           \
    static_assert(defaultAnswerFits<Class>());

// Passed by name to a KELO_DIALS list, which expands it once per dial; k must be a plain number,
// since it is pasted into the operation's name.
#define KELO_REGISTER_PUSH(Class, k) KELO_OP(PushBotton##k);
// Names count from 1 and dial indexes from 0: k = 3 defines PushBotton3, which steps index 2.
#define KELO_DEFINE_PUSH(Class, k) \
    void Class::PushBotton##k() { push(&Class::ChangeButtonNumberL, k - 1); }

namespace game {

// The view number is pasted as text, so its leading zeros belong to the name: 003 gives STAGE003,
// while 3 would give STAGE3, which the class does not declare.
KELO_ORDINARY_LOCK(Kelobox1Answer, KELO_DIALS_3, 003)
KELO_ORDINARY_LOCK(Kelobox2Answer, KELO_DIALS_6, 003)
KELO_ORDINARY_LOCK(Kelobox3Answer, KELO_DIALS_4, 003)
KELO_ORDINARY_LOCK(Kelobox4Answer, KELO_DIALS_2, 049)
KELO_ORDINARY_LOCK(Kelobox5Answer, KELO_DIALS_4, 086)
KELO_ORDINARY_LOCK(Kelobox6Answer, KELO_DIALS_9, 103)
KELO_ORDINARY_LOCK(Kelobox8Answer, KELO_DIALS_4, 136)

// Lock 7 turns its dials both ways: dials 1 and 3 counter-clockwise, 2 and 4 clockwise.
KELO_REGISTER(Kelobox7Answer) {
    describeFields(type);
    KELO_DIALS_4(KELO_REGISTER_PUSH, Kelobox7Answer)
    KELO_OP(ChangeButtonNumberTOKEI);
    KELO_OP(ChangeButtonNumberHANTOKEI);
    KELO_OP(AnswerButton);
    KELO_CALLBACK(STAGE112);
}

void Kelobox7Answer::PushBotton1() { push(&Kelobox7Answer::ChangeButtonNumberHANTOKEI, 0); }
void Kelobox7Answer::PushBotton2() { push(&Kelobox7Answer::ChangeButtonNumberTOKEI, 1); }
void Kelobox7Answer::PushBotton3() { push(&Kelobox7Answer::ChangeButtonNumberHANTOKEI, 2); }
void Kelobox7Answer::PushBotton4() { push(&Kelobox7Answer::ChangeButtonNumberTOKEI, 3); }

void Kelobox7Answer::ChangeButtonNumberTOKEI(int buttonNo) { step(buttonNo, {NUMBER_TOKEI0, 8}); }
// Runs 8 to 15: 15 + 1 reaches 8 + 8 and returns to 8, not 0, so the dial never shows a clockwise
// picture.
void Kelobox7Answer::ChangeButtonNumberHANTOKEI(int buttonNo) { step(buttonNo, {NUMBER_HANTOKEI0, 8}); }

void Kelobox7Answer::AnswerButton() {
    if (opens()) STAGE112();
}

KELO_DEFINE_STAGE(Kelobox7Answer, 112)
static_assert(defaultAnswerFits<Kelobox7Answer>());

}  // namespace game
