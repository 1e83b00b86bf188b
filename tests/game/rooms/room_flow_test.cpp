/*
 * Drives the room by named hotspots and canvas taps and checks what comes of them: the trace, the
 * flags, the view of the room strip and the sounds. The fixture records as the game runs, so
 * forget() comes before an act whose results are compared as a whole list. Flags carry the state
 * between acts and, after a save, into the continued game.
 */
#include <gtest/gtest.h>

#include "engine/scene_fader.h"
#include "game/move/kelo_amime1.h"
#include "game/move/moves_kelo.h"
#include "game/progress.h"
#include "game/rooms/room_fixture.h"

namespace {

using testing_support::Room;

// Keeps the order of events, so a comparison checks sequence as well as content; "op" entries are
// left out, so the expected lists need not name them.
std::vector<std::string> kindsAndDetails(const testing_support::RecordingTrace& trace) {
    std::vector<std::string> out;
    for (auto& e : trace.events)
        if (e.kind != "op") out.push_back(e.kind + " " + e.details);
    return out;
}

// Take item 1, select it, place it: the icon leaves the bar in the next
// frame, a conditional move leads elsewhere, and a save and continue brings
// the flags back with the selection cleared.
TEST(RoadOfOneTapTest, TakeSelectPlaceMoveSaveAndContinue) {
    Room room;
    room.game.object("Canvas/PanelRooms").setLocalPosition({-2500 * 74, 0, 0});  // view 75
    room.hotspot("Item1get1kelo");
    room.frame();
    EXPECT_TRUE(room.shown("Canvas/Inventory/Slot1/Item1"));

    room.forget();
    room.game.tap("Canvas/Inventory/Slot1");
    EXPECT_EQ(kindsAndDetails(room.game.trace),
              (std::vector<std::string>{"se 8", "show Canvas/Inventory/Slot1/Waku1"}));
    // A selection is kept in flags 11 to 20, item 1 in flag 11; reading the whole range shows that
    // nothing else became selected.
    EXPECT_EQ(room.setAmong({11, 12, 13, 14, 15, 16, 17, 18, 19, 20}), std::vector<int>{11});

    room.forget();
    room.hotspot("Item1use1kelo");
    // The strip ends at -237500 = -2500 * 95, which is view 96, so placing the item also moves the
    // player on from view 75.
    EXPECT_EQ(kindsAndDetails(room.game.trace), (std::vector<std::string>{"hide Canvas/Inventory/Slot1/Waku1", "se 4",
                                                                          "pos Canvas/PanelRooms -237500 0 0"}));
    // Flag 1 stays set after the item is placed, so it cannot alone tell whether the item is still
    // in the bar.
    EXPECT_EQ(room.setAmong({1, 11, 21, 78, 121}), (std::vector<int>{1, 21, 78, 121}));
    EXPECT_TRUE(room.shown("Canvas/Inventory/Slot1/Item1")) << "the icon follows the flags in the next frame";
    room.frame();
    EXPECT_FALSE(room.shown("Canvas/Inventory/Slot1/Item1"));

    room.forget();
    room.hotspot("Idou27kelo");
    EXPECT_EQ(room.view(), 98);
    EXPECT_EQ(room.sounds(), std::vector<std::string>{"26"});

    room.hotspot("Save");
    auto& store = *room.game.platform.services().preferences;
    for (int f : {1, 21, 78, 121}) EXPECT_EQ(store.getInt(game::flagKey(f)), 1) << f;
    EXPECT_EQ(store.getInt(game::flagKey(11)), 0);

    room.game.world->loadScene("kelotitle");
    room.frame();
    room.game.tap("Canvas/Continue");
    room.game.runFor(1.1);
    ASSERT_EQ(room.game.world->sceneName(), "keloroom1");
    EXPECT_EQ(room.setAmong({1, 11, 21, 78, 121}), (std::vector<int>{1, 21, 78, 121}));
    EXPECT_FALSE(room.shown("Canvas/Inventory/Slot1/Item1"));
    EXPECT_EQ(room.view(), 1) << "the room opens at its starting view, not where it was saved";
}

TEST(RoomStartTest, ASelectionSavedWithTheGameIsClearedAndNoFrameShows) {
    Room room;
    room.set({1, 2, 11, 12});
    room.game.object("Canvas/Inventory/Slot2/Waku2").setActive(true);
    room.enter();
    EXPECT_TRUE(room.setAmong({11, 12, 13, 14, 15, 16, 17, 18, 19, 20}).empty());
    for (int n = 1; n <= 10; ++n)
        EXPECT_FALSE(room.shown("Canvas/Inventory/Slot" + std::to_string(n) + "/Waku" + std::to_string(n)));
    EXPECT_TRUE(room.shown("Canvas/Inventory/Slot1/Item1")) << "item 1 is still held";
}

TEST(EndingTest, SoundThenFadeAndTheRoomControllerGoneAtOnce) {
    for (const char* ending : {"GameEnding1", "GameEnding2"}) {
        Room room;
        // Item 1 is held and selected, so the placing tried during the fade would set flag 121 if
        // the controller were still there.
        room.set({1, 78, 11});
        room.hotspot(ending);
        EXPECT_EQ(room.sounds(), std::vector<std::string>{"27"});
        EXPECT_EQ(room.game.world->findComponent<game::MovesKelo>(), nullptr);
        EXPECT_TRUE(engine::SceneFader::Instance().fadingOut());

        room.forget();
        room.hotspot("Item1use1kelo");                    // during the fade: nothing
        room.game.tap("Canvas/PanelRooms/View001/Next");  // the view buttons are dead too
        EXPECT_TRUE(room.sounds().empty());
        EXPECT_TRUE(room.placed().empty());
        EXPECT_FALSE(room.flags()[121]);

        room.game.runFor(3.1);
        EXPECT_EQ(room.game.world->sceneName(), std::string(ending) == "GameEnding1" ? "keloending1" : "keloending2");
    }
}

TEST(SequenceTest, PlaysOnceItem8IsPlacedOnItsTimeline) {
    Room room;
    room.hotspot("Anime1");
    EXPECT_FALSE(room.flags()[128]) << "item 8 not placed yet";
    EXPECT_EQ(room.view(), 1);

    room.set({127});
    // The hotspot acts one frame after this moment, so a frame is added to get the time the steps
    // are measured from.
    double tap = room.game.world->preciseTime() + testing_support::kFrame;
    room.hotspot("Anime1");
    EXPECT_TRUE(room.flags()[128]);
    EXPECT_EQ(room.view(), 143);
    room.hotspot("Idou27kelo");  // the player moves on meanwhile
    room.game.runFor(1.6);

    auto& trace = room.game.trace;
    // The margin of 1.5 / 60 s is one and a half frames at 60 a second, since the steps fall on
    // frames.
    EXPECT_NEAR(trace.timeOf("hide", "Canvas/PanelRooms/View143/PANEL1") - tap, 0.5, 1.5 / 60);
    EXPECT_NEAR(trace.timeOf("hide", "Canvas/PanelRooms/View143/PANEL2") - tap, 1.0, 1.5 / 60);
    EXPECT_NEAR(trace.timeOf("pos", testing_support::roomAt(140)) - tap, 1.5, 1.5 / 60);
    EXPECT_EQ(room.view(), 140) << "the last step lands on view 140 wherever the player went";
    EXPECT_EQ(room.sounds(), std::vector<std::string>{}) << "the sequence is silent (Idou27 without flag 121 too)";
}

TEST(SequenceTest, TakingItem8BackAndPlacingItAgainDoesNotReplayIt) {
    Room room;
    room.set({8, 91, 18});
    room.hotspot("Item8use2kelo");
    room.hotspot("Anime1");
    room.game.runFor(1.6);
    room.hotspot("Item8get2kelo");
    EXPECT_FALSE(room.flags()[127]);
    // Flag 128 stays set when the item is taken back, so it records that the sequence has played,
    // not that the item is in place.
    EXPECT_TRUE(room.flags()[128]);
    room.hotspot("Idou32kelo");
    EXPECT_EQ(room.view(), 139);

    room.set({18});
    room.hotspot("Item8use2kelo");
    // Drops the moves made so far, so that placed() tells of the second tap alone; the 1.6 s after
    // it reach past the last step at 1.5 s.
    room.forget();
    room.hotspot("Anime1");
    room.game.runFor(1.6);
    EXPECT_TRUE(room.placed().empty());
}

}  // namespace
