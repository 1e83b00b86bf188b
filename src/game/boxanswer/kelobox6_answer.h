/*
 * Configures nine three-value dials whose correct setting counts only together with two flags.
 */
#pragma once

#include <array>

#include "game/boxanswer/dial_lock.h"

namespace game {

// The nine three-way switches; they need flags 122 and 123, record 124 and open onto view 103.
class Kelobox6Answer : public DialLock<Kelobox6Answer> {
    KELO_COMPONENT(Kelobox6Answer)

    static constexpr int NUMBER0 = 0, NUMBER1 = 1, NUMBER2 = 2;
    static constexpr auto kDials = ordinaryDials<9>(3);
    static constexpr int kPictures = 3;
    // Both must be set as well; with the dials right but one flag missing, opens plays SE 5 just
    // as for a wrong setting.
    static constexpr std::array<int, 2> kRequiredFlags = {flag::kItem3SecondUsedAtLock6, flag::kItem6UsedAtLock6};
    static constexpr int kSuccessFlag = flag::kLock6Open;
    // Nine taps from the all-zero start: dials 1, 6 and 9 already stand right.
    static constexpr std::array<int, 9> kDefaultAnswer = {0, 1, 2, 2, 1, 0, 1, 2, 0};

    void PushBotton1();
    void PushBotton2();
    void PushBotton3();
    void PushBotton4();
    void PushBotton5();
    void PushBotton6();
    void PushBotton7();
    void PushBotton8();
    void PushBotton9();
    void ChangeButtonNumberL(int buttonNo);
    void AnswerButton();

private:
    void STAGE103();
};

}  // namespace game
