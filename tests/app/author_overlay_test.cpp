#include <gtest/gtest.h>

#include "app/author_overlay.h"
#include "engine/ui/display_list.h"
#include "game/rooms/room_fixture.h"

namespace {

using testing_support::Room;

TEST(AuthorOverlayTest, F1TellsTheViewTheCloseUpTheSelectionAndTheFlags) {
    Room room;
    app::AuthorOverlay overlay(*room.game.world);
    EXPECT_EQ(overlay.infoLines(),
              (std::vector<std::string>{"view 1", "no close-up", "nothing selected", "no flag set"}));

    room.set({3, 13, 82});
    room.game.object("Canvas/PanelRooms").setLocalPosition({-2500 * 4, 0, 0});
    room.game.object("Canvas/PanelItems").setLocalPosition({2500 * 26, 0, 0});
    EXPECT_EQ(overlay.infoLines(),
              (std::vector<std::string>{"view 5", "close-up ITEM9_2", "item 3 selected", "flags: 3 13 82"}));

    room.game.object("Canvas/PanelRooms").setLocalPosition({-1250, 0, 0});
    EXPECT_EQ(overlay.infoLines().front(), "between views");
}

TEST(AuthorOverlayTest, F2OutlinesEveryTappableButtonAndNothingElse) {
    Room room;
    app::AuthorOverlay overlay(*room.game.world);
    platform::DisplayList list;
    overlay.draw(list);
    EXPECT_TRUE(list.items.empty()) << "both parts start hidden";

    overlay.toggleOutlines();
    overlay.draw(list);
    EXPECT_EQ(list.items.size(), 4 * engine::tapTargets(*room.game.world).size()) << "four edges a button";
    EXPECT_FALSE(list.items.empty());
    EXPECT_FALSE(overlay.covers(0, 0));
    EXPECT_FALSE(overlay.tap(0, 0));
}

}  // namespace
