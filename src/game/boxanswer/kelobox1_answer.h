/*
 * Gives the shared dial mechanism its numbers for one lock and declares the operations that drive
 * it.
 */
#pragma once

#include <array>

#include "game/boxanswer/dial_lock.h"

namespace game {

// The three-digit lock on view 5; opening it records flag 109 and returns to view 3.
class Kelobox1Answer : public DialLock<Kelobox1Answer> {
    KELO_COMPONENT(Kelobox1Answer)

    static constexpr int NUMBER0 = 0, NUMBER1 = 1, NUMBER2 = 2, NUMBER3 = 3, NUMBER4 = 4, NUMBER5 = 5, NUMBER6 = 6, NUMBER7 = 7, NUMBER8 = 8, NUMBER9 = 9;
    static constexpr auto kDials = ordinaryDials<3>(10);
    static constexpr int kPictures = 10;
    static constexpr std::array<int, 0> kRequiredFlags = {};
    static constexpr int kSuccessFlag = flag::kLock1Open;
    // Holds until a scene value replaces it; from the start setting 0 0 0 it takes 3, 1 and 4
    // taps, as dials only step forward.
    static constexpr std::array<int, 3> kDefaultAnswer = {3, 1, 4};

    void PushBotton1();
    void PushBotton2();
    void PushBotton3();
    void ChangeButtonNumberL(int buttonNo);
    void AnswerButton();

private:
    void STAGE003();
};

}  // namespace game
