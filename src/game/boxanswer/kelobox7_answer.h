/*
 * Defines a lock whose dials use two separate value ranges, so that one picture list can serve
 * both kinds.
 */
#pragma once

#include <array>

#include "game/boxanswer/dial_lock.h"

namespace game {

// The four turning dials, counter-clockwise (8-15) and clockwise (0-7) in turn; they open onto view 112.
class Kelobox7Answer : public DialLock<Kelobox7Answer> {
    KELO_COMPONENT(Kelobox7Answer)

    static constexpr int NUMBER_TOKEI0 = 0, NUMBER_TOKEI1 = 1, NUMBER_TOKEI2 = 2, NUMBER_TOKEI3 = 3, NUMBER_TOKEI4 = 4, NUMBER_TOKEI5 = 5, NUMBER_TOKEI6 = 6, NUMBER_TOKEI7 = 7;
    static constexpr int NUMBER_HANTOKEI0 = 8, NUMBER_HANTOKEI1 = 9, NUMBER_HANTOKEI2 = 10, NUMBER_HANTOKEI3 = 11, NUMBER_HANTOKEI4 = 12, NUMBER_HANTOKEI5 = 13, NUMBER_HANTOKEI6 = 14, NUMBER_HANTOKEI7 = 15;
    // Must match the range of the step each push uses; the first number is also the dial's start,
    // giving 8, 0, 8, 0.
    static constexpr std::array<DialShape, 4> kDials = {DialShape{8, 8}, DialShape{0, 8}, DialShape{8, 8}, DialShape{0, 8}};
    // A dial's value is its index into boxPicture, so the list spans 0 to 15 although each dial
    // shows only eight of them.
    static constexpr int kPictures = 16;
    static constexpr std::array<int, 0> kRequiredFlags = {};
    static constexpr int kSuccessFlag = kNoFlag;
    static constexpr std::array<int, 4> kDefaultAnswer = {10, 3, 13, 6};

    void PushBotton1();
    void PushBotton2();
    void PushBotton3();
    void PushBotton4();
    void ChangeButtonNumberTOKEI(int buttonNo);
    void ChangeButtonNumberHANTOKEI(int buttonNo);
    void AnswerButton();

private:
    void STAGE112();
};

}  // namespace game
