/*
 * Checks moves whose target depends on which flags are set when the player taps. A table gives
 * each handler's starting flags, the view or close-up expected and the sound. One test resets a
 * shared room for each row, taps, and compares the trace and the strip's position with the row.
 * The other tests keep the state between taps, to show how a flag set by one tap or from outside
 * steers the next.
 */
#include <gtest/gtest.h>

#include "game/rooms/room_fixture.h"
#include "game/views.h"

namespace {

using testing_support::Room;

// The flags are the whole state before the tap, not an addition to an earlier one. A row with
// neither view nor item expects both strips to stay put, though it may still sound: Idou04kelo
// with flag 109 plays "5" and goes nowhere. Idou21kelo shows how flags combine: 106 alone leads to
// view 73, 107 alone to nothing, and both to view 74.
struct MoveCase {
    const char* handler;
    std::vector<int> flagsBefore;
    int view;           // room view it moves to, 0 for none
    int item, closeUp;  // close-up it moves to, 0 for none
    std::vector<std::string> sounds;
};

// What each tap does by the rows of the rooms' move table: flags before the tap,
// the view or close-up after it and the sound. Checked through the strips and
// the sounds heard, so a wrong index, view, order or extra effect shows.
const std::vector<MoveCase> kMoves = {
    {"LRbox1kelo", {}, 58, 0, 0, {}},
    {"LRbox1kelo", {117}, 64, 0, 0, {"4"}},
    {"Idou01kelo", {}, 0, 9, 2, {}},
    {"Idou01kelo", {104}, 0, 0, 0, {}},
    {"Idou02kelo", {}, 0, 0, 0, {}},
    {"Idou02kelo", {85}, 0, 0, 0, {}},
    {"Idou02kelo", {105}, 0, 10, 2, {}},
    {"Idou02kelo", {105, 85}, 0, 10, 3, {}},
    {"Idou03kelo", {}, 0, 10, 7, {}},
    {"Idou03kelo", {105}, 0, 10, 8, {}},
    {"Idou04kelo", {}, 5, 0, 0, {"10"}},
    {"Idou04kelo", {109}, 0, 0, 0, {"5"}},
    {"Idou05kelo", {}, 6, 0, 0, {"10"}},
    {"Idou05kelo", {111}, 0, 0, 0, {"5"}},
    {"Idou06kelo", {}, 7, 0, 0, {"10"}},
    {"Idou06kelo", {113}, 0, 0, 0, {"5"}},
    {"Idou07kelo", {}, 0, 0, 0, {}},
    {"Idou07kelo", {109}, 10, 0, 0, {"12"}},
    {"Idou08kelo", {}, 11, 0, 0, {}},
    {"Idou08kelo", {83}, 12, 0, 0, {}},
    {"Idou09kelo", {93}, 0, 0, 0, {}},
    {"Idou09kelo", {111}, 14, 0, 0, {"12"}},
    {"Idou09kelo", {111, 93}, 15, 0, 0, {"12"}},
    {"Idou10kelo", {87}, 0, 0, 0, {}},
    {"Idou10kelo", {113}, 17, 0, 0, {"12"}},
    {"Idou10kelo", {113, 87}, 18, 0, 0, {"12"}},
    {"Idou11kelo", {}, 0, 0, 0, {}},
    {"Idou11kelo", {114}, 30, 0, 0, {}},
    {"Idou12kelo", {}, 33, 0, 0, {}},
    {"Idou12kelo", {86}, 34, 0, 0, {}},
    {"Idou13kelo", {}, 36, 0, 0, {}},
    {"Idou13kelo", {92}, 42, 0, 0, {"15"}},
    {"Idou14kelo", {}, 43, 0, 0, {}},
    {"Idou14kelo", {114}, 44, 0, 0, {}},
    {"Idou15kelo", {}, 44, 0, 0, {"16"}},
    {"Idou15kelo", {114}, 44, 0, 0, {"16"}},
    {"Idou16kelo", {}, 45, 0, 0, {}},
    {"Idou16kelo", {115}, 46, 0, 0, {"17"}},
    {"Idou17kelo", {}, 48, 0, 0, {}},
    {"Idou17kelo", {89}, 50, 0, 0, {"18"}},
    {"Idou18kelo", {}, 55, 0, 0, {"19"}},
    {"Idou18kelo", {84}, 56, 0, 0, {"19"}},
    {"Idou19kelo", {}, 58, 0, 0, {}},
    {"Idou19kelo", {88}, 65, 0, 0, {"15"}},
    {"Idou20kelo", {}, 69, 0, 0, {"20"}},
    {"Idou20kelo", {91}, 70, 0, 0, {"20"}},
    {"Idou21kelo", {}, 72, 0, 0, {"21"}},
    {"Idou21kelo", {107}, 0, 0, 0, {}},
    {"Idou21kelo", {106}, 73, 0, 0, {"21"}},
    {"Idou21kelo", {106, 107}, 74, 0, 0, {"21"}},
    {"Idou22kelo", {}, 67, 0, 0, {}},
    {"Idou22kelo", {118}, 68, 0, 0, {}},
    {"Idou23kelo", {}, 75, 0, 0, {"22"}},
    {"Idou23kelo", {78}, 76, 0, 0, {"22"}},
    {"Idou24kelo", {}, 81, 0, 0, {"23"}},
    {"Idou24kelo", {119}, 82, 0, 0, {"23"}},
    {"Idou25kelo", {}, 0, 0, 0, {"25"}},
    {"Idou25kelo", {117}, 0, 0, 0, {}},
    {"Idou26kelo", {}, 85, 0, 0, {}},
    {"Idou26kelo", {80}, 87, 0, 0, {"15"}},
    {"Idou27kelo", {}, 97, 0, 0, {}},
    {"Idou27kelo", {121}, 98, 0, 0, {"26"}},
    {"Idou28kelo", {}, 104, 0, 0, {}},
    {"Idou28kelo", {122}, 105, 0, 0, {}},
    {"Idou29kelo", {}, 107, 0, 0, {}},
    {"Idou29kelo", {123}, 108, 0, 0, {}},
    {"Idou30kelo", {}, 109, 0, 0, {}},
    {"Idou30kelo", {124}, 110, 0, 0, {}},
    {"Idou31kelo", {}, 135, 0, 0, {}},
    {"Idou31kelo", {81}, 137, 0, 0, {"15"}},
    {"Idou32kelo", {}, 0, 0, 0, {}},
    {"Idou32kelo", {128}, 139, 0, 0, {}},
    {"Idou33Kelo", {}, 141, 0, 0, {}},
    {"Idou33Kelo", {127}, 142, 0, 0, {}},
    {"Idou34Kelo", {}, 146, 0, 0, {}},
    {"Idou34Kelo", {125}, 147, 0, 0, {}},
    {"Idou35Kelo", {}, 149, 0, 0, {}},
    {"Idou35Kelo", {126}, 150, 0, 0, {}},
    {"Idou36Kelo", {}, 152, 0, 0, {"12"}},
    {"Idou36Kelo", {82}, 153, 0, 0, {"12"}},
    {"Idou37Kelo", {}, 111, 0, 0, {}},
    {"Idou37Kelo", {79}, 113, 0, 0, {"13"}},
};

TEST(ConditionalMovesTest, EachRowMovesToItsViewWithItsSoundAndNothingElse) {
    Room room;
    for (const MoveCase& c : kMoves) {
        SCOPED_TRACE(std::string(c.handler) + " with " + ::testing::PrintToString(c.flagsBefore));
        // All rows share one room, so this reset keeps flags, strip positions and trace events of
        // one row from reaching the next.
        room.startFrom(c.flagsBefore);

        room.hotspot(c.handler);

        // No row names both a view and a close-up, so at most one placement is expected. Comparing
        // the full list also catches a second, unwanted move.
        std::vector<std::string> expectedMoves;
        if (c.view) expectedMoves.push_back(testing_support::roomAt(c.view));
        if (c.item) expectedMoves.push_back(testing_support::itemsAt(game::views::itemViewIndex(c.item, c.closeUp)));
        EXPECT_EQ(room.placed(), expectedMoves);
        // View 58 puts the strip at -2500 * 57 = -142500. Without a room move it must still be at
        // the parked -497500, which would be view 200, beyond the highest view in the table, 153.
        EXPECT_FLOAT_EQ(room.roomX(), c.view ? -2500.0f * static_cast<float>(c.view - 1) : Room::kParkedRoomX);
        EXPECT_EQ(room.sounds(), c.sounds);
    }
}

TEST(ConditionalMovesTest, TheMovesNeitherSelectNorClearTheSelection) {
    Room room;
    // Flag 13 is the selection of slot 3, one of the ten flags 11 to 20 that decide which
    // inventory frame shows. Both taps below do move, to views 97 and 5, so the check covers moves
    // that were really made.
    room.set({3, 13});
    room.hotspot("Idou27kelo");
    room.hotspot("Idou04kelo");
    EXPECT_EQ(room.setAmong({11, 12, 13, 14, 15, 16, 17, 18, 19, 20}), std::vector<int>{13});
}

TEST(ConditionalMovesTest, TheSwitchOfIdou25WorksOnceAndThenOpensTheWayOfLRbox1) {
    Room room;
    // The first tap plays "25" and sets 117. The second finds 117 set and stays silent, so one
    // sound remains in the list. With the same flag LRbox1kelo leads to view 64 with sound "4"
    // instead of view 58 in silence. The trace is not cleared between taps, so the sounds add up.
    room.hotspot("Idou25kelo");
    EXPECT_TRUE(room.flags()[117]);
    room.hotspot("Idou25kelo");
    EXPECT_EQ(room.sounds(), std::vector<std::string>{"25"});
    room.hotspot("LRbox1kelo");
    EXPECT_EQ(room.view(), 64);
    EXPECT_EQ(room.sounds(), (std::vector<std::string>{"25", "4"}));
}

TEST(ConditionalMovesTest, TheSwitchOfIdou15RecordsView44ForIdou14AndIdou11) {
    Room room;
    room.hotspot("Idou14kelo");
    EXPECT_EQ(room.view(), 43);
    // Idou15kelo goes to view 44 whether or not 114 is set, so its own move proves nothing about
    // the flag. The proof is in the next taps: without 114, Idou14kelo would go back to 43 and
    // Idou11kelo would not move.
    room.hotspot("Idou15kelo");
    room.hotspot("Idou14kelo");
    EXPECT_EQ(room.view(), 44);
    room.hotspot("Idou11kelo");
    EXPECT_EQ(room.view(), 30);
}

TEST(ConditionalMovesTest, TheFlagsAreReadAtTheTapSoARestoredGameMovesByThem) {
    Room room;
    room.hotspot("Idou27kelo");
    EXPECT_EQ(room.view(), 97);
    // Writes straight into the flag manager's vector without reloading the scene or telling the
    // handlers. The next tap still goes to 98 instead of 97, so the target cannot have been fixed
    // when the room was entered.
    room.set({121});
    room.hotspot("Idou27kelo");
    EXPECT_EQ(room.view(), 98);
}

}  // namespace
