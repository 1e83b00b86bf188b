/*
 * Describes a lock of four ten-value dials to the shared mechanism, with neither a required nor a
 * recorded flag.
 */
#pragma once

#include <array>

#include "game/boxanswer/dial_lock.h"

namespace game {

// The four-digit lock that opens onto view 86; it records nothing.
class Kelobox5Answer : public DialLock<Kelobox5Answer> {
    KELO_COMPONENT(Kelobox5Answer)

    static constexpr int NUMBER0 = 0, NUMBER1 = 1, NUMBER2 = 2, NUMBER3 = 3, NUMBER4 = 4, NUMBER5 = 5, NUMBER6 = 6, NUMBER7 = 7, NUMBER8 = 8, NUMBER9 = 9;
    static constexpr auto kDials = ordinaryDials<4>(10);
    static constexpr int kPictures = 10;
    static constexpr std::array<int, 0> kRequiredFlags = {};
    // kNoFlag is -1, and opens sets a flag only for numbers from 0 up, so a correct answer here
    // changes no flag and just plays SE 4 before the caller moves on.
    static constexpr int kSuccessFlag = kNoFlag;
    static constexpr std::array<int, 4> kDefaultAnswer = {1, 9, 8, 4};

    void PushBotton1();
    void PushBotton2();
    void PushBotton3();
    void PushBotton4();
    void ChangeButtonNumberL(int buttonNo);
    void AnswerButton();

private:
    void STAGE086();
};

}  // namespace game
