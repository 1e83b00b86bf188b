/*
 * Supplies the shared lock mechanism with four dials of nine values, 0 to 8, and the flag to set
 * on opening.
 */
#pragma once

#include <array>

#include "game/boxanswer/dial_lock.h"

namespace game {

// The four nine-value dials on view 7; opening records flag 113 and returns to view 3.
class Kelobox3Answer : public DialLock<Kelobox3Answer> {
    KELO_COMPONENT(Kelobox3Answer)

    static constexpr int NUMBER0 = 0, NUMBER1 = 1, NUMBER2 = 2, NUMBER3 = 3, NUMBER4 = 4, NUMBER5 = 5, NUMBER6 = 6, NUMBER7 = 7, NUMBER8 = 8;
    static constexpr auto kDials = ordinaryDials<4>(9);
    static constexpr int kPictures = 9;
    static constexpr std::array<int, 0> kRequiredFlags = {};
    static constexpr int kSuccessFlag = flag::kLock3Open;
    // Each entry must lie within its dial's 0 to 8; the last dial needs eight taps from its start
    // at 0, since 8 is its highest value.
    static constexpr std::array<int, 4> kDefaultAnswer = {2, 7, 1, 8};

    void PushBotton1();
    void PushBotton2();
    void PushBotton3();
    void PushBotton4();
    void ChangeButtonNumberL(int buttonNo);
    void AnswerButton();

private:
    void STAGE003();
};

}  // namespace game
