/*
 * Checks the handlers that pick items up and use them. Each table row sets an exact flag state,
 * taps one handler and compares the flags changed, the sounds, the strip moves and the inventory
 * frame hidden with what the row lists. Refusals are rows in which all of these are empty. Two
 * further tests chain taps without a reset, for a repeated pick-up and for an item made of two
 * pieces.
 */
#include <gtest/gtest.h>

#include "game/rooms/room_fixture.h"
#include "game/views.h"

namespace {

using testing_support::Room;

// These keep the table short by giving the exact text the trace writes: R(76) is
// "Canvas/PanelRooms -187500 0 0", from -2500 * 75. The close-up strip runs the other way, with
// positive offsets.
std::string R(int view) { return testing_support::roomAt(view); }
std::string I(int item, int closeUp) { return testing_support::itemsAt(game::views::itemViewIndex(item, closeUp)); }

// In these rows an item n goes with flag n when held, 10 + n when selected and 20 + n when used
// up. Item4use1kelo starts from 4, 84 and 14 and gives "-14 +24 +110": the selection ends, the
// item counts as used, and the frame of slot 4 goes.
struct ItemCase {
    const char* handler;
    std::vector<int> flagsBefore;
    // Written in rising index order, since changes() walks the flags that way; "+22 -12" would not
    // match.
    std::string changes;  // "+N" set, "-N" cleared, by index
    std::vector<std::string> sounds;
    // The order counts and differs between handlers: Item1get1kelo places the rooms first,
    // Item1get2kelo the close-up first.
    std::vector<std::string> moves;  // strip placements, in order
    int frameHidden;                 // slot whose frame goes, 0 for none
};

// The pick-up and use rows of the rooms, each from a state that the row's
// test accepts or (for the refusals) one that it must turn down.
const std::vector<ItemCase> kItems = {
    {"Item1get1kelo", {}, "+1 +78", {"1"}, {R(76), I(1, 1)}, 0},
    {"Item1get2kelo", {1, 78, 21, 121}, "-21 +79", {"1"}, {I(1, 2), R(113)}, 0},
    {"Item1use1kelo", {1, 78, 11}, "-11 +21 +121", {"4"}, {R(96)}, 1},
    {"Item1use1kelo", {1, 78, 2, 80, 12}, "", {}, {}, 0},
    {"Item1use2kelo", {1, 78, 79, 11}, "", {"4"}, {R(102)}, 0},
    {"Item1use3kelo", {1, 78, 11}, "", {"4"}, {R(132)}, 0},
    {"Item1use3kelo", {1, 78, 79, 11}, "", {}, {}, 0},
    {"Item2get1kelo", {}, "+2 +80", {"1"}, {I(2, 1), R(87)}, 0},
    {"Item2get2kelo", {2, 80, 22, 119}, "-22 +81", {"1"}, {I(2, 2), R(137)}, 0},
    {"Item2use1kelo", {2, 80, 12}, "-12 +22 +119", {"24"}, {R(82)}, 2},
    {"Item2use2kelo", {2, 81, 12}, "-12 +22 +120", {"4"}, {}, 2},
    {"Item2use2kelo", {2, 81, 12, 120}, "", {"23"}, {R(90)}, 0},
    {"Item2use2kelo", {120, 90}, "", {"23"}, {R(91)}, 0},
    {"Item2use2kelo", {2, 80, 12}, "", {}, {}, 0},
    {"Item3get1kelo", {}, "+3 +82", {"1"}, {I(3, 1), R(153)}, 0},
    {"Item3get2kelo", {3, 82, 23, 108}, "-23 +83", {"1"}, {I(3, 2), R(12)}, 0},
    {"Item3use1kelo", {3, 82, 13}, "-13 +23 +108", {"11"}, {}, 3},
    {"Item3use1kelo", {3, 82, 83, 13}, "", {}, {}, 0},
    {"Item3use2kelo", {3, 82, 83, 13}, "+118", {"9"}, {R(68)}, 0},
    {"Item3use3kelo", {3, 82, 83, 13}, "+122", {"9"}, {R(105)}, 0},
    {"Item3use3kelo", {3, 82, 13}, "", {}, {}, 0},
    {"Item4get1kelo", {}, "+4 +84", {"1"}, {I(4, 1), R(56)}, 0},
    {"Item4get2kelo", {4, 84, 24, 110}, "-24 +85", {"1"}, {I(4, 2)}, 0},
    {"Item4use1kelo", {4, 84, 14}, "-14 +24 +110", {"11"}, {}, 4},
    {"Item4use2kelo", {4, 84, 85, 14}, "-14 +24 +115", {"4"}, {R(44)}, 4},
    {"Item5get1kelo", {}, "+5 +86", {"1"}, {I(5, 1), R(34)}, 0},
    {"Item5get2kelo", {5, 86, 25, 112}, "-25 +87", {"1"}, {I(5, 2), R(18)}, 0},
    {"Item5use1kelo", {5, 86, 87, 15}, "+105", {"9"}, {I(10, 8)}, 0},
    {"Item5use2kelo", {5, 86, 15}, "-15 +25 +112", {"11"}, {}, 5},
    {"Item5use2kelo", {5, 86, 87, 15}, "", {}, {}, 0},
    {"Item5use3kelo", {5, 86, 87, 15}, "+126", {"9"}, {R(150)}, 0},
    {"Item6get1kelo", {}, "+6 +88", {"1"}, {R(65), I(6, 1)}, 0},
    {"Item6use1kelo", {6, 88, 16}, "+123", {"28"}, {R(108)}, 0},
    {"Item6use2kelo", {6, 88, 16}, "+125", {"28"}, {R(147)}, 0},
    {"Item6use2kelo", {6, 88}, "", {}, {}, 0},
    {"Item7get1kelo", {}, "+7 +89", {"1"}, {I(7, 1), R(50)}, 0},
    {"Item7get1kelo", {7, 90}, "+89", {"1"}, {I(7, 2), R(50)}, 0},
    {"Item7get1kelo", {7, 90, 27, 106}, "-27 +89", {"1"}, {I(7, 1), R(50)}, 0},
    {"Item7get2kelo", {}, "+7 +90", {"1"}, {I(7, 1), R(91)}, 0},
    {"Item7get2kelo", {7, 89}, "+90", {"1"}, {I(7, 2), R(91)}, 0},
    {"Item7get2kelo", {7, 89, 27, 106}, "-27 +90", {"1"}, {I(7, 1), R(91)}, 0},
    {"Item7use1kelo", {7, 89, 90, 17}, "+106", {"1"}, {R(73)}, 0},
    {"Item7use1kelo", {7, 89, 17}, "-17 +27 +106", {"1"}, {R(73)}, 7},
    {"Item7use1kelo", {7, 90, 17}, "-17 +27 +106", {"1"}, {R(73)}, 7},
    {"Item7use2kelo", {7, 89, 90, 17}, "-17 +27 +107", {"1"}, {R(74)}, 7},
    {"Item7use2kelo", {7, 89, 17}, "", {}, {}, 0},
    {"Item8get1kelo", {}, "+8 +91", {"1"}, {I(8, 1), R(70)}, 0},
    {"Item8get2kelo", {8, 91, 28, 127, 128}, "-28 -127", {"1"}, {I(8, 1), R(141)}, 0},
    {"Item8use1kelo", {8, 91, 18}, "-18 +28 +104", {"1"}, {I(9, 4)}, 8},
    {"Item8use2kelo", {8, 91, 18}, "-18 +28 +127", {"24"}, {R(142)}, 8},
    {"Item9get1kelo", {}, "+9 +92", {"1"}, {I(9, 1), R(42)}, 0},
    // Item 9's uses test item 8's flag 91 and not item 9's own 92.
    {"Item9use1darv", {9, 92, 19, 91, 22}, "-22 +81", {"1"}, {I(2, 2), R(28)}, 0},
    {"Item9use1darv", {9, 92, 19}, "", {}, {}, 0},
    {"Item9use2darv", {9, 92, 19, 91}, "-19 +29 +116", {}, {R(67)}, 9},
    {"Item9use2darv", {9, 92, 19}, "", {}, {}, 0},
    {"Item10get1kelo", {}, "+10 +93", {"1"}, {I(10, 1), R(15)}, 0},
    // Item 10's use tests item 9's flag 92 and not item 10's own 93.
    {"Item10use1darv", {10, 20, 92, 104}, "", {}, {R(59)}, 0},
    {"Item10use1darv", {10, 93, 20, 104}, "", {}, {}, 0},
    {"Item10use1darv", {10, 93, 20, 92}, "", {}, {}, 0},
};

// Lists the differing flags by index, separated by single spaces, and gives an empty string when
// nothing changed. If 12 goes off while 22 and 119 come on, the result is "-12 +22 +119". Both
// vectors must have the same length, as the loop is bounded by `before` alone.
std::string changes(const std::vector<bool>& before, const std::vector<bool>& after) {
    std::string out;
    for (std::size_t i = 0; i < before.size(); ++i)
        if (before[i] != after[i])
            out += (out.empty() ? "" : " ") + std::string(after[i] ? "+" : "-") + std::to_string(i);
    return out;
}

TEST(ItemHandlersTest, EachRowChangesItsFlagsSoundsMovesAndFrameAndNothingElse) {
    Room room;
    for (const ItemCase& c : kItems) {
        SCOPED_TRACE(std::string(c.handler) + " with " + ::testing::PrintToString(c.flagsBefore));
        room.startFrom(c.flagsBefore);
        // This has to be a copy: flags() returns a reference to the live vector, and a reference
        // here would compare the state after the tap with itself.
        std::vector<bool> before = room.flags();

        room.hotspot(c.handler);

        EXPECT_EQ(changes(before, room.flags()), c.changes);
        EXPECT_EQ(room.sounds(), c.sounds);
        EXPECT_EQ(room.placed(), c.moves);
        std::vector<std::string> hidden;
        // Only the frames are of interest; other objects can be hidden too, such as an item's
        // picture when it leaves its slot.
        for (const std::string& path : room.game.trace.kinds("hide"))
            if (path.find("/Waku") != std::string::npos) hidden.push_back(path);
        std::vector<std::string> expectedHidden;
        // A row with slot 7 expects exactly "Canvas/Inventory/Slot7/Waku7"; a row with 0 expects
        // no frame to be hidden, so a selection lost by mistake shows here as well.
        if (c.frameHidden)
            expectedHidden.push_back("Canvas/Inventory/Slot" + std::to_string(c.frameHidden) + "/Waku" +
                                     std::to_string(c.frameHidden));
        EXPECT_EQ(hidden, expectedHidden);
    }
}

// The second tap finds 3 and 82 already set and still plays the sound and places both strips, so
// two taps give four placements. The flags stay set rather than being toggled.
TEST(ItemHandlersTest, APickUpTwiceRepeatsItsSoundAndMoves) {
    Room room;
    room.hotspot("Item3get1kelo");
    room.hotspot("Item3get1kelo");
    EXPECT_EQ(room.sounds(), (std::vector<std::string>{"1", "1"}));
    EXPECT_EQ(room.placed().size(), 4u);
    EXPECT_EQ(room.setAmong({3, 82}), (std::vector<int>{3, 82}));
}

// Follows both pieces through one game. The pick-ups set 89 and 90, and the slot tap selects item
// 7. The first use adds 106 and keeps selection 17, as a piece is still in hand; the second adds
// 107, clears 17 and marks the item used with 27.
TEST(ItemHandlersTest, ItemSevenTakenInBothPiecesPlacedOnceStaysThenGoesWithTheLastPiece) {
    Room room;
    room.hotspot("Item7get1kelo");
    room.hotspot("Item7get2kelo");
    room.game.tap("Canvas/Inventory/Slot7");
    room.hotspot("Item7use1kelo");  // both held: one placed, item 7 stays selected
    EXPECT_TRUE(room.flags()[17]);
    EXPECT_TRUE(room.shown("Canvas/Inventory/Slot7/Item7"));
    // The icon inside the slot is checked after a further frame, so that the inventory has had a
    // chance to follow the flags.
    room.frame();
    EXPECT_TRUE(room.shown("Canvas/Inventory/Slot7/Item7/Icon7_1")) << "one piece left";
    room.hotspot("Item7use2kelo");
    room.frame();
    EXPECT_FALSE(room.shown("Canvas/Inventory/Slot7/Item7"));
    // setAmong() answers in the order asked, so the missing 17 shows the selection is gone while
    // both placed flags remain.
    EXPECT_EQ(room.setAmong({17, 27, 106, 107}), (std::vector<int>{27, 106, 107}));
}

}  // namespace
