/*
 * Plays the inventory through a room: slots that select items, the viewer that shows an item close
 * up, and the icons in the slots. The three meet in the room's flags. For item n, flag n says that
 * it was taken, 10 + n that it is selected and 20 + n that it has left the inventory, while higher
 * flags record the forms of an item. Taps act at once, but icons follow the flags only when a
 * frame runs, so the icon tests run one after each change before they look.
 */
#include <gtest/gtest.h>

#include "game/item/item_waku_kelo.h"
#include "game/item/move_about_items_kelo.h"
#include "game/rooms/room_fixture.h"

namespace {

using testing_support::Room;

// The selection flags of items 1 to 10, in order: flag 13 means that item 3 is selected.
const std::initializer_list<int> kSelection = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20};

std::string slot(int n) { return "Canvas/Inventory/Slot" + std::to_string(n); }
std::string frame(int n) { return slot(n) + "/Waku" + std::to_string(n); }

// The numbers of the slots whose selection frame is visible, so a test can demand exactly one or
// none.
std::vector<int> framesShown(Room& room) {
    std::vector<int> out;
    for (int n = 1; n <= 10; ++n)
        if (room.shown(frame(n))) out.push_back(n);
    return out;
}

TEST(SlotsTest, ATapSelectsAHeldItemASecondTapDeselectsItAnotherMovesTheSelection) {
    Room room;
    room.set({3, 5});
    room.game.tap(slot(5));
    // Item 5 is selected at this point, so this tap has to clear flag 15 as well as set 13.
    room.game.tap(slot(3));
    EXPECT_EQ(room.setAmong(kSelection), std::vector<int>{13});
    EXPECT_EQ(framesShown(room), std::vector<int>{3});
    room.game.tap(slot(3));
    EXPECT_TRUE(room.setAmong(kSelection).empty());
    EXPECT_TRUE(framesShown(room).empty());
    EXPECT_EQ(room.sounds(), (std::vector<std::string>{"8", "8", "8"})) << "one SE 8 per tap, none for the move";
}

TEST(SlotsTest, ASlotWhoseItemIsNotHeldIgnoresTheTap) {
    struct Case {
        const char* what;
        std::vector<int> flags;
    };
    // An item counts as held only when its first flag is set and its out-of-inventory flag is
    // clear. In the last row flag 14 is still set, and even then the tap must not clear it.
    for (const Case& c :
         {Case{"never taken", {}}, Case{"used up", {4, 24}}, Case{"used up while selected", {4, 24, 14}}}) {
        SCOPED_TRACE(c.what);
        Room room;
        for (int f : c.flags) room.flags()[static_cast<std::size_t>(f)] = true;
        std::vector<bool> before = room.flags();
        room.game.tap(slot(4));
        EXPECT_EQ(room.flags(), before);
        EXPECT_TRUE(room.sounds().empty());
        EXPECT_TRUE(framesShown(room).empty());
    }
}

TEST(SlotsTest, SelectAndDeselectOnTheirOwnSkipTheHeldTestAndTheSound) {
    Room room;
    // Two selections at once and no item held: the call must still end with item 7 alone selected.
    room.set({12, 15});
    room.call<game::ItemWakuKelo>("ITEM07wakuON");
    EXPECT_EQ(room.setAmong(kSelection), std::vector<int>{17});
    EXPECT_EQ(framesShown(room), std::vector<int>{7});
    room.call<game::ItemWakuKelo>("ITEM07wakuOFF");
    EXPECT_TRUE(room.setAmong(kSelection).empty());
    EXPECT_TRUE(framesShown(room).empty());
    EXPECT_TRUE(room.sounds().empty());
}

TEST(SlotsTest, CloseClosesTheViewerAndClearsTheSelectionEvenWithNothingSelected) {
    for (bool selected : {false, true}) {
        Room room;
        room.set({6});
        if (selected) room.game.tap(slot(6));
        // Puts the panel at another place first, so that the return to x -2500 can be seen.
        room.game.object("Canvas/PanelItems").setLocalPosition({37500, 0, 0});
        room.forget();
        room.game.tap("Canvas/PanelItems/Item6_1/Close");
        EXPECT_EQ(room.sounds(), std::vector<std::string>{"8"});
        EXPECT_EQ(room.itemX(), -2500);
        EXPECT_TRUE(room.setAmong(kSelection).empty());
        EXPECT_TRUE(framesShown(room).empty());
    }
}

struct OpenCase {
    std::vector<int> flags;
    int item, closeUp;  // 0: nothing opens
};

// The close-up that the one magnifier button opens, by the selected item and its form.
TEST(CloseUpViewerTest, TheMagnifierOpensTheSelectedItemInItsCurrentForm) {
    // Items with two forms show the later one once its flag is set: 78 alone opens form 1 of item
    // 1, and 79 with it form 2. Item 7 counts pieces instead: 89 or 90 alone gives form 1, both
    // give form 2, and 106 brings it back to form 1.
    const std::vector<OpenCase> cases =
        {
            {{}, 0, 0},
            {{1, 78}, 0, 0},  // held but not selected
            {{11, 78}, 1, 1},
            {{11, 78, 79}, 1, 2},
            {{12, 80, 81}, 2, 2},
            {{13, 83}, 0, 0},  // first form never taken: a state play cannot reach
            {{14, 84}, 4, 1},
            {{15, 86, 87}, 5, 2},
            {{16, 88}, 6, 1},
            {{17, 89}, 7, 1},
            {{17, 90}, 7, 1},
            {{17, 89, 90}, 7, 2},
            {{17, 89, 90, 106}, 7, 1},
            {{18, 91}, 8, 1},
            {{19, 92, 104}, 9, 1},
            {{20, 93}, 10, 1},
        };
    Room room;
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.flags));
        // The room is shared, so each row needs a fresh start; a selection left over from the row
        // before would compete with its own.
        room.startFrom(c.flags);
        room.game.tap("Canvas/Inventory/Open");
        EXPECT_EQ(
            room.placed(),
            c.item ? std::vector<std::string>{testing_support::itemsAt(game::views::itemViewIndex(c.item, c.closeUp))}
                   : std::vector<std::string>{});
        EXPECT_TRUE(room.sounds().empty());
    }
}

TEST(CloseUpViewerTest, ButtonsInsideACloseUpMoveWhateverIsSelected) {
    Room room;
    // No flag is set in this room, so the move can depend only on the button.
    room.game.tap("Canvas/PanelItems/Item10_11/Next");
    EXPECT_EQ(room.itemX(), 100000);
    room.game.tap("Canvas/PanelItems/Item10_12/Next");
    EXPECT_EQ(room.itemX(), 0) << "round to the first close-up";
    EXPECT_TRUE(room.sounds().empty());
}

TEST(IconsTest, AnIconShowsExactlyWhileItsItemIsHeld) {
    Room room;
    room.set({22});  // out-of-inventory alone: never taken, stays hidden
    room.frame();
    for (int n = 1; n <= 10; ++n) EXPECT_FALSE(room.shown(slot(n) + "/Item" + std::to_string(n))) << n;
    // Takes item 2 while flag 22 is still set, so the icon has to stay hidden until that flag is
    // cleared.
    room.hotspot("Item2get1kelo");
    room.frame();
    EXPECT_FALSE(room.shown(slot(2) + "/Item2")) << "flag 22 was already set";
    room.flags()[22] = false;
    room.frame();
    EXPECT_TRUE(room.shown(slot(2) + "/Item2"));
    room.set({22});
    room.frame();
    EXPECT_FALSE(room.shown(slot(2) + "/Item2"));
}

TEST(IconsTest, TheFirstFormPictureGoesWithTheChangeAndItem7ShowsOneOrTwoPieces) {
    Room room;
    std::string first1 = slot(1) + "/Item1/Icon1_1", first9 = slot(9) + "/Item9/Icon9_1",
                first7 = slot(7) + "/Item7/Icon7_1";
    room.set({1, 78, 9, 92, 7});
    // Hidden by hand, because a picture that was already visible could not show whether the code
    // had left it alone.
    room.game.object(first7).setActive(false);
    room.frame();
    EXPECT_TRUE(room.shown(first1));
    EXPECT_FALSE(room.shown(first7)) << "no piece taken: left as it is";
    // Flag 79 changes the form of item 1 and 104 that of item 9, so both first pictures have to
    // go.
    room.set({79, 104});
    room.frame();
    EXPECT_FALSE(room.shown(first1));
    EXPECT_FALSE(room.shown(first9));

    room.set({89});
    room.frame();
    EXPECT_TRUE(room.shown(first7));
    room.set({90});
    room.frame();
    EXPECT_FALSE(room.shown(first7)) << "both pieces held";
    // With both pieces taken and one placed, a single piece is left, so the first picture comes
    // back.
    room.set({106});
    room.frame();
    EXPECT_TRUE(room.shown(first7)) << "one piece placed";
}

}  // namespace
