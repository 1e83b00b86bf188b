/*
 * Checks which pictures the event flags hide and show. A test builds its own Room, sets flags,
 * lets frames run and then looks at the result: through the number-to-visibility map that
 * pictures() reads from the component's fields, by object path, or in the trace, which also gives
 * the order of the switches.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/move/image_del_kelo.h"
#include "game/rooms/room_fixture.h"

namespace {

using testing_support::Room;

// Visibility of all thirty pictures, by the object each field refers to.
std::map<int, bool> pictures(Room& room) {
    auto& del = room.game.component<game::ImageDelKelo>();
    std::map<int, bool> out;
// KELO_KESI applies this macro to each picture number, and the token paste turns the number into a
// field name, so 8 becomes out[8] = del.Kesi8->activeSelf().
#define KELO_READ_KESI(n) out[n] = del.Kesi##n->activeSelf();
    KELO_KESI(KELO_READ_KESI)
#undef KELO_READ_KESI
    return out;
}

struct PictureCase {
    int flag;
    std::vector<int> hidden, shown;
};

// Each event flag swaps its pictures from the next frame on; every other
// picture keeps what the scene gives it.
TEST(PicturesTest, EachEventFlagHidesAndShowsItsPicturesOnly) {
    const std::vector<PictureCase> cases = {
        {104, {1}, {}},          {108, {}, {2, 3}},         {110, {}, {4, 5}},         {112, {}, {6, 7}},
        {109, {8, 10}, {9, 11}}, {111, {12, 14}, {13, 15}}, {113, {16, 18}, {17, 19}}, {117, {20, 21, 22}, {}},
        {124, {23, 24}, {}},     {114, {25, 26, 29}, {}},   {128, {27, 30}, {}},       {126, {28}, {}},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.flag);
        // A fresh room for each case keeps the flags of earlier cases out of the comparison.
        Room room;
        // Taken before the flag is set, then edited: for 109 the entries 8 and 10 become false, 9
        // and 11 true, and the other 26 must come out as the scene had them.
        std::map<int, bool> expected = pictures(room);
        for (int n : c.hidden) {
            EXPECT_TRUE(expected[n]) << "Kesi" << n << " starts shown";
            expected[n] = false;
        }
        for (int n : c.shown) {
            EXPECT_FALSE(expected[n]) << "Kesi" << n << " starts hidden";
            expected[n] = true;
        }
        room.set({c.flag});
        room.frame();
        EXPECT_EQ(pictures(room), expected);
    }
}

TEST(PicturesTest, TheLockDoorsSwapInAlternateOrder) {
    Room room;
    room.set({109});
    room.frame();
    std::vector<std::string> switched;
    for (auto& e : room.game.trace.events)
        if (e.kind == "show" || e.kind == "hide")
            switched.push_back(e.kind + " " + e.details.substr(e.details.rfind('/') + 1));
    // The details are cut after their last slash, so only the object's own name is compared.
    EXPECT_EQ(switched, (std::vector<std::string>{"hide Kesi8", "show Kesi9", "hide Kesi10", "show Kesi11"}));
}

TEST(PicturesTest, ARestoredGameShowsItsPicturesFromTheFirstFrameAndAClearFlagNeverShowsThem) {
    Room room;
    room.set({109});
    room.enter();
    EXPECT_FALSE(room.shown("Canvas/PanelRooms/View003/Kesi8"));
    EXPECT_TRUE(room.shown("Canvas/PanelRooms/View003/Kesi9"));

    room.flags().assign(room.flags().size(), false);
    // Hidden by hand while its flag is clear, so a component that showed pictures for clear flags
    // would bring it back within the three frames.
    room.game.object("Canvas/PanelRooms/View062/Kesi1").setActive(false);
    room.frames(3);
    EXPECT_FALSE(room.shown("Canvas/PanelRooms/View062/Kesi1")) << "with flag 104 clear the picture is left alone";
}

}  // namespace
