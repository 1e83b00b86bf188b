#pragma once

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"

// X(n) for the thirty switchable pictures Kesi1 ... Kesi30.
#define KELO_KESI(X)                                                                                                \
    X(1)                                                                                                            \
    X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12) X(13) X(14) X(15) X(16) X(17) X(18) X(19) X(20) X(21) \
        X(22) X(23) X(24) X(25) X(26) X(27) X(28) X(29) X(30)

// X(n) for the twelve checks Del1kelo ... Del12kelo, run in this order.
#define KELO_DEL_CHECKS(X) X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10) X(11) X(12)

namespace game {

// Pictures of the rooms that change once something has happened (an item
// placed, a lock opened, a switch thrown, the sequence played). While the
// flag is clear a picture keeps what the scene gives it.
class ImageDelKelo : public engine::Component {
    KELO_COMPONENT(ImageDelKelo)

#define KELO_KESI_FIELD(n) engine::Ref<engine::GameObject> Kesi##n;
    KELO_KESI(KELO_KESI_FIELD)
#undef KELO_KESI_FIELD

#define KELO_DECLARE_DEL(n) void Del##n##kelo();
    KELO_DEL_CHECKS(KELO_DECLARE_DEL)
#undef KELO_DECLARE_DEL

protected:
    void update() override;

private:
    void check(int checkNumber);
    engine::Ref<engine::GameObject>& kesi(int n);
};

}  // namespace game
