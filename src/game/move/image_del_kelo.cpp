/*
 * Switches room pictures from the flag store: each frame update runs the twelve checks in number
 * order, and a check looks up its row in one table and, if the row's flag is set, applies the
 * listed states through kesi. Since this repeats each frame, whoever sets a flag need not tell the
 * pictures.
 */
#include "game/move/image_del_kelo.h"

#include <string>
#include <vector>

#include "engine/errors.h"
#include "engine/registry.h"
#include "game/flags.h"

namespace game {

namespace {

using namespace flag;

struct Switch {
    int kesi;
    bool shown;
};
struct PictureCheck {
    int flag;
    std::vector<Switch> pictures;  // set in this order
};

Switch hide(int kesi) { return {kesi, false}; }
Switch show(int kesi) { return {kesi, true}; }

// Checks Del1kelo ... Del12kelo. The locks' checks alternate hide and show,
// which swaps one picture for another in two places.
const std::vector<PictureCheck>& checks() {
    static const std::vector<PictureCheck> table = {
        {kItem8AppliedToItem9, {hide(1)}},
        {kItem3Placed, {show(2), show(3)}},
        {kItem4Placed, {show(4), show(5)}},
        {kItem5Placed, {show(6), show(7)}},
        {kLock1Open, {hide(8), show(9), hide(10), show(11)}},
        {kLock2Open, {hide(12), show(13), hide(14), show(15)}},
        {kLock3Open, {hide(16), show(17), hide(18), show(19)}},
        {kSwitchLRbox, {hide(20), hide(21), hide(22)}},
        {kLock6Open, {hide(23), hide(24)}},
        {kSwitchView44, {hide(25), hide(26), hide(29)}},
        {kSequencePlayed, {hide(27), hide(30)}},
        {kItem5SecondUsedAtLock8, {hide(28)}},
    };
    return table;
}

}  // namespace

KELO_REGISTER(ImageDelKelo) {
#define KELO_KESI_REGISTER(n) KELO_FIELD(Kesi##n);
    KELO_KESI(KELO_KESI_REGISTER)
}

void ImageDelKelo::check(int checkNumber) {
    // Checks count from 1 and the table from 0, so check 5 reads entry 4, the kLock1Open row.
    // Moving a row changes which check it belongs to.
    const PictureCheck& c = checks()[static_cast<std::size_t>(checkNumber - 1)];
    // A flag cleared later leaves the pictures as they were last set; no row puts them back.
    if (!flag::isSet(c.flag)) return;
    for (const Switch& s : c.pictures) kesi(s.kesi)->setActive(s.shown);
}

#define KELO_DEFINE_DEL(n) \
    void ImageDelKelo::Del##n##kelo() { check(n); }
KELO_DEL_CHECKS(KELO_DEFINE_DEL)

void ImageDelKelo::update() {
#define KELO_RUN_DEL(n) Del##n##kelo();
    KELO_DEL_CHECKS(KELO_RUN_DEL)
}

engine::Ref<engine::GameObject>& ImageDelKelo::kesi(int n) {
#define KELO_KESI_CASE(n) \
    case n: return Kesi##n;
    switch (n) {
        KELO_KESI(KELO_KESI_CASE)
        default: throw engine::MissingReference("ImageDelKelo has no picture Kesi" + std::to_string(n));
    }
}

}  // namespace game
