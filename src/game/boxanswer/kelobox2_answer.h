/*
 * Sets up six dials of three values for the shared lock mechanism, with no condition beyond the
 * setting itself.
 */
#pragma once

#include <array>

#include "game/boxanswer/dial_lock.h"

namespace game {

// The six three-way switches on view 6; opening records flag 111 and returns to view 3.
class Kelobox2Answer : public DialLock<Kelobox2Answer> {
    KELO_COMPONENT(Kelobox2Answer)

    static constexpr int NUMBER0 = 0, NUMBER1 = 1, NUMBER2 = 2;
    static constexpr auto kDials = ordinaryDials<6>(3);
    // Must equal the value count in kDials: the step wraps by this number, while tapsToSolution
    // and the range check of a scene's answer use kDials.
    static constexpr int kPictures = 3;
    static constexpr std::array<int, 0> kRequiredFlags = {};
    static constexpr int kSuccessFlag = flag::kLock2Open;
    static constexpr std::array<int, 6> kDefaultAnswer = {1, 0, 2, 2, 0, 1};

    void PushBotton1();
    void PushBotton2();
    void PushBotton3();
    void PushBotton4();
    void PushBotton5();
    void PushBotton6();
    void ChangeButtonNumberL(int buttonNo);
    void AnswerButton();

private:
    void STAGE003();
};

}  // namespace game
