/*
 * Checks the author overlay against a live world: the text lines that tell where the player is,
 * and the boxes drawn round what can be tapped. The first test moves the room and item panels by
 * hand and reads the lines again, so the text has to follow the scene as it stands. The second
 * builds a small canvas of its own and compares the drawn edges number by number.
 */
#include <gtest/gtest.h>

#include <array>

#include "app/author_overlay.h"
#include "game/rooms/room_fixture.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace {

using testing_support::Room;

TEST(AuthorOverlayTest, F1TellsTheViewTheCloseUpTheSelectionAndTheFlags) {
    Room room;
    app::AuthorOverlay overlay(*room.game.world);
    EXPECT_EQ(overlay.infoLines(),
              (std::vector<std::string>{"view 1", "no close-up", "nothing selected", "no flag set"}));

    room.set({3, 13, 82});
    // Views lie 2500 apart on a strip that moves left, starting at view 1: four steps, -10000,
    // show view 5.
    room.game.object("Canvas/PanelRooms").setLocalPosition({-2500 * 4, 0, 0});
    room.game.object("Canvas/PanelItems").setLocalPosition({2500 * 26, 0, 0});
    EXPECT_EQ(overlay.infoLines(),
              (std::vector<std::string>{"view 5", "close-up ITEM9_2", "item 3 selected", "flags: 3 13 82"}));

    // Half a step matches no view, as in the middle of a slide, so no number is told.
    room.game.object("Canvas/PanelRooms").setLocalPosition({-1250, 0, 0});
    EXPECT_EQ(overlay.infoLines().front(), "between views");
}

// A button a player can tap, one under a picture and one off the canvas.
TEST(AuthorOverlayTest, F2OutlinesEveryTappableButtonAndNothingElse) {
    testing_support::TempDir dir;
    dir.write("buttons.json", R"({"objects": [{"name": "Canvas", "children": [
        {"name": "Open", "position": [100, 200], "size": [300, 150], "components": [{"type": "Image"}, {"type": "Button"}]},
        {"name": "Covered", "position": [-200, -300], "size": [200, 200], "components": [{"type": "Image"}, {"type": "Button"}]},
        {"name": "Cover", "position": [-200, -300], "size": [400, 400], "components": [{"type": "Image"}]},
        {"name": "Away", "position": [4500, 0], "size": [200, 200], "components": [{"type": "Image"}, {"type": "Button"}]}
    ]}]})");
    testing_support::TestGame game(dir.path());
    game.world->loadScene("buttons");
    game.frame();
    app::AuthorOverlay overlay(*game.world);
    platform::DisplayList list;
    overlay.draw(list);
    EXPECT_TRUE(list.items.empty()) << "both parts start hidden";

    overlay.toggleOutlines();
    overlay.draw(list);
    std::vector<std::array<float, 4>> edges;
    for (auto& item : list.items) {
        auto& box = std::get<platform::ImageDraw>(item);
        edges.push_back({box.x, box.y, box.width, box.height});
    }
    // Only Open is outlined. Centred at 100, 200 and 300 by 150 in size, it spans x -50 to 250 and
    // y 125 to 275, and each edge is a strip 4 thick centred on its side.
    EXPECT_EQ(edges, (std::vector<std::array<float, 4>>{
                         {100, 275, 300, 4}, {100, 125, 300, 4}, {-50, 200, 4, 150}, {250, 200, 4, 150}}));
    EXPECT_FALSE(overlay.covers(100, 200));
    EXPECT_FALSE(overlay.tap(100, 200));
}

}  // namespace
