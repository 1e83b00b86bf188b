/*
 * Holds the settings of the dial locks as compile-time constants, on top of a shared base that
 * reads them through its template parameter. The constants fix how many dials a lock has, which
 * values they take, what must be set beforehand and what an opening records; the base turns them
 * into stepping, answer checks and saved state. The list macros declare the numbered push
 * operations here and also drive their registration, which keeps the two in step.
 */
#pragma once

#include <array>

#include "game/boxanswer/dial_lock.h"

// X(Class, k) for the dials 1 ... N of a lock.
#define KELO_DIALS_2(X, C) X(C, 1) X(C, 2)
// No separator is added between entries, so X must bring its own semicolon or body; the same list
// can then serve declarations and function definitions.
#define KELO_DIALS_3(X, C) X(C, 1) X(C, 2) X(C, 3)
#define KELO_DIALS_4(X, C) X(C, 1) X(C, 2) X(C, 3) X(C, 4)
#define KELO_DIALS_6(X, C) X(C, 1) X(C, 2) X(C, 3) X(C, 4) X(C, 5) X(C, 6)
#define KELO_DIALS_9(X, C) X(C, 1) X(C, 2) X(C, 3) X(C, 4) X(C, 5) X(C, 6) X(C, 7) X(C, 8) X(C, 9)
// Class is unused, as a declaration inside the class needs no qualifier; the locks pass _ to fill
// the place.
#define KELO_DECLARE_PUSH(Class, k) void PushBotton##k();

namespace game {

// The three-digit lock of view 5: it records flag 109 and returns to view 3.
class Kelobox1Answer : public DialLock<Kelobox1Answer> {
    KELO_COMPONENT(Kelobox1Answer)

    static constexpr int NUMBER0 = 0, NUMBER1 = 1, NUMBER2 = 2, NUMBER3 = 3, NUMBER4 = 4, NUMBER5 = 5, NUMBER6 = 6,
                         NUMBER7 = 7, NUMBER8 = 8, NUMBER9 = 9;
    static constexpr auto kDials = ordinaryDials<3>(10);
    // Has to equal the count in kDials, because the step wraps by kPictures and tapsToSolution by
    // kDials.
    static constexpr int kPictures = 10;
    static constexpr std::array<int, 0> kRequiredFlags = {};
    static constexpr int kSuccessFlag = flag::kLock1Open;
    // Default for the answer field; a scene value replaces it only if it has three whole numbers,
    // each from 0 to 9.
    static constexpr std::array<int, 3> kDefaultAnswer = {3, 1, 4};

    // One push per dial: a shorter list would leave a dial without its push operation, a longer
    // one would end in the exception step throws for an unknown dial.
    KELO_DIALS_3(KELO_DECLARE_PUSH, _)
    void ChangeButtonNumberL(int buttonNo);
    void AnswerButton();

private:
    void STAGE003();
};

// The six three-way switches of view 6: they record flag 111 and return to view 3.
class Kelobox2Answer : public DialLock<Kelobox2Answer> {
    KELO_COMPONENT(Kelobox2Answer)

    static constexpr int NUMBER0 = 0, NUMBER1 = 1, NUMBER2 = 2;
    static constexpr auto kDials = ordinaryDials<6>(3);
    static constexpr int kPictures = 3;
    // Empty, so the loop over required flags in opens does nothing and the setting alone decides.
    static constexpr std::array<int, 0> kRequiredFlags = {};
    static constexpr int kSuccessFlag = flag::kLock2Open;
    // From all zeros this takes 1, 0, 2, 2, 0 and 1 taps. A switch pushed past its value goes
    // round: one at 2 that should show 1 needs two taps, by way of 0.
    static constexpr std::array<int, 6> kDefaultAnswer = {1, 0, 2, 2, 0, 1};

    KELO_DIALS_6(KELO_DECLARE_PUSH, _)
    void ChangeButtonNumberL(int buttonNo);
    void AnswerButton();

private:
    void STAGE003();
};

// The four nine-value dials of view 7: they record flag 113 and return to view 3.
class Kelobox3Answer : public DialLock<Kelobox3Answer> {
    KELO_COMPONENT(Kelobox3Answer)

    static constexpr int NUMBER0 = 0, NUMBER1 = 1, NUMBER2 = 2, NUMBER3 = 3, NUMBER4 = 4, NUMBER5 = 5, NUMBER6 = 6,
                         NUMBER7 = 7, NUMBER8 = 8;
    // Nine values, so 8 is the highest and the next step returns to 0; a scene answer containing a
    // 9 fails its load.
    static constexpr auto kDials = ordinaryDials<4>(9);
    static constexpr int kPictures = 9;
    static constexpr std::array<int, 0> kRequiredFlags = {};
    static constexpr int kSuccessFlag = flag::kLock3Open;
    static constexpr std::array<int, 4> kDefaultAnswer = {2, 7, 1, 8};

    KELO_DIALS_4(KELO_DECLARE_PUSH, _)
    void ChangeButtonNumberL(int buttonNo);
    void AnswerButton();

private:
    void STAGE003();
};

// Two twelve-value dials that open only once item 8 went into item 9 (flag 104), onto view 49.
class Kelobox4Answer : public DialLock<Kelobox4Answer> {
    KELO_COMPONENT(Kelobox4Answer)

    static constexpr int NUMBER0 = 0, NUMBER1 = 1, NUMBER2 = 2, NUMBER3 = 3, NUMBER4 = 4, NUMBER5 = 5, NUMBER6 = 6,
                         NUMBER7 = 7, NUMBER8 = 8, NUMBER9 = 9, NUMBER10 = 10, NUMBER11 = 11;
    static constexpr auto kDials = ordinaryDials<2>(12);
    static constexpr int kPictures = 12;
    // Tested only after the dials match; with the flag unset, even 5 and 11 give SE 5.
    static constexpr std::array<int, 1> kRequiredFlags = {flag::kItem8AppliedToItem9};
    static constexpr int kSuccessFlag = kNoFlag;
    static constexpr std::array<int, 2> kDefaultAnswer = {5, 11};

    KELO_DIALS_2(KELO_DECLARE_PUSH, _)
    void ChangeButtonNumberL(int buttonNo);
    void AnswerButton();

private:
    void STAGE049();
};

// The four-digit lock that opens onto view 86; it records nothing.
class Kelobox5Answer : public DialLock<Kelobox5Answer> {
    KELO_COMPONENT(Kelobox5Answer)

    static constexpr int NUMBER0 = 0, NUMBER1 = 1, NUMBER2 = 2, NUMBER3 = 3, NUMBER4 = 4, NUMBER5 = 5, NUMBER6 = 6,
                         NUMBER7 = 7, NUMBER8 = 8, NUMBER9 = 9;
    static constexpr auto kDials = ordinaryDials<4>(10);
    static constexpr int kPictures = 10;
    static constexpr std::array<int, 0> kRequiredFlags = {};
    // Being negative, it makes opens skip the flag, so an opening changes no flag.
    static constexpr int kSuccessFlag = kNoFlag;
    static constexpr std::array<int, 4> kDefaultAnswer = {1, 9, 8, 4};

    KELO_DIALS_4(KELO_DECLARE_PUSH, _)
    void ChangeButtonNumberL(int buttonNo);
    void AnswerButton();

private:
    void STAGE086();
};

// Nine three-way switches that need flags 122 and 123, record 124 and open onto view 103.
class Kelobox6Answer : public DialLock<Kelobox6Answer> {
    KELO_COMPONENT(Kelobox6Answer)

    static constexpr int NUMBER0 = 0, NUMBER1 = 1, NUMBER2 = 2;
    static constexpr auto kDials = ordinaryDials<9>(3);
    static constexpr int kPictures = 3;
    // Both have to be set; their order does not matter, as opens joins the tests with a logical
    // and.
    static constexpr std::array<int, 2> kRequiredFlags = {flag::kItem3SecondUsedAtLock6, flag::kItem6UsedAtLock6};
    static constexpr int kSuccessFlag = flag::kLock6Open;
    static constexpr std::array<int, 9> kDefaultAnswer = {0, 1, 2, 2, 1, 0, 1, 2, 0};

    KELO_DIALS_9(KELO_DECLARE_PUSH, _)
    void ChangeButtonNumberL(int buttonNo);
    void AnswerButton();

private:
    void STAGE103();
};

// Four turning dials, counter-clockwise (8-15) and clockwise (0-7) in turn, opening onto view 112.
class Kelobox7Answer : public DialLock<Kelobox7Answer> {
    KELO_COMPONENT(Kelobox7Answer)

    static constexpr int NUMBER_TOKEI0 = 0, NUMBER_TOKEI1 = 1, NUMBER_TOKEI2 = 2, NUMBER_TOKEI3 = 3, NUMBER_TOKEI4 = 4,
                         NUMBER_TOKEI5 = 5, NUMBER_TOKEI6 = 6, NUMBER_TOKEI7 = 7;
    static constexpr int NUMBER_HANTOKEI0 = 8, NUMBER_HANTOKEI1 = 9, NUMBER_HANTOKEI2 = 10, NUMBER_HANTOKEI3 = 11,
                         NUMBER_HANTOKEI4 = 12, NUMBER_HANTOKEI5 = 13, NUMBER_HANTOKEI6 = 14, NUMBER_HANTOKEI7 = 15;
    // Start and count of each dial. The first number is where start() puts the dial, and the step
    // its push uses must cover the same range.
    static constexpr std::array<DialShape, 4> kDials = {DialShape{8, 8}, DialShape{0, 8}, DialShape{8, 8},
                                                        DialShape{0, 8}};
    // Two sets of eight, since pictures are looked up by value: 3 and 11 are different entries.
    static constexpr int kPictures = 16;
    static constexpr std::array<int, 0> kRequiredFlags = {};
    static constexpr int kSuccessFlag = kNoFlag;
    // Each value lies in its own dial's range; from 8, 0, 8, 0 the taps are 10 - 8 = 2, 3, 13 - 8
    // = 5 and 6.
    static constexpr std::array<int, 4> kDefaultAnswer = {10, 3, 13, 6};

    KELO_DIALS_4(KELO_DECLARE_PUSH, _)
    void ChangeButtonNumberTOKEI(int buttonNo);
    void ChangeButtonNumberHANTOKEI(int buttonNo);
    void AnswerButton();

private:
    void STAGE112();
};

// The four-digit lock that needs flags 125 and 126 and opens onto view 136.
class Kelobox8Answer : public DialLock<Kelobox8Answer> {
    KELO_COMPONENT(Kelobox8Answer)

    static constexpr int NUMBER0 = 0, NUMBER1 = 1, NUMBER2 = 2, NUMBER3 = 3, NUMBER4 = 4, NUMBER5 = 5, NUMBER6 = 6,
                         NUMBER7 = 7, NUMBER8 = 8, NUMBER9 = 9;
    static constexpr auto kDials = ordinaryDials<4>(10);
    static constexpr int kPictures = 10;
    static constexpr std::array<int, 2> kRequiredFlags = {flag::kItem6UsedAtLock8, flag::kItem5SecondUsedAtLock8};
    static constexpr int kSuccessFlag = kNoFlag;
    // The second dial already stands at 0 from the start; the others take 2, 2 and 6 taps.
    static constexpr std::array<int, 4> kDefaultAnswer = {2, 0, 2, 6};

    KELO_DIALS_4(KELO_DECLARE_PUSH, _)
    void ChangeButtonNumberL(int buttonNo);
    void AnswerButton();

private:
    void STAGE136();
};

}  // namespace game
