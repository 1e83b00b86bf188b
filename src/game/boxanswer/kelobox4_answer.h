#pragma once

#include <array>

#include "game/boxanswer/dial_lock.h"

namespace game {

// The two twelve-value dials; they open only after item 8 went into item 9 (flag 104), onto view 49.
class Kelobox4Answer : public DialLock<Kelobox4Answer> {
    KELO_COMPONENT(Kelobox4Answer)

    static constexpr int NUMBER0 = 0, NUMBER1 = 1, NUMBER2 = 2, NUMBER3 = 3, NUMBER4 = 4, NUMBER5 = 5, NUMBER6 = 6, NUMBER7 = 7, NUMBER8 = 8, NUMBER9 = 9, NUMBER10 = 10, NUMBER11 = 11;
    static constexpr auto kDials = ordinaryDials<2>(12);
    static constexpr int kPictures = 12;
    static constexpr std::array<int, 1> kRequiredFlags = {flag::kItem8AppliedToItem9};
    static constexpr int kSuccessFlag = kNoFlag;
    static constexpr std::array<int, 2> kDefaultAnswer = {5, 11};

    void PushBotton1();
    void PushBotton2();
    void ChangeButtonNumberL(int buttonNo);
    void AnswerButton();

private:
    void STAGE049();
};

}  // namespace game
