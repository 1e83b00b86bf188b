/*
 * Checks the arithmetic that ties go-to names to strip positions, and the pictures asked for ahead
 * as the room strip moves. Expected names and positions are worked out here from a table of
 * close-up counts, then compared with the operations in the registry, with the strips after those
 * operations run, and with what game::views reads back. The preloading tests build small scenes of
 * their own and put a recording renderer in the game's services before the scene loads, so that
 * the first request is caught too.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <regex>
#include <set>

#include "engine/registry.h"
#include "game/move/moves_kelo.h"
#include "game/rooms/room_fixture.h"
#include "game/views.h"
#include "support/temp_dir.h"

namespace {

using testing_support::Room;

// Strip x of every go-to name, worked out from the item table on its own.
float expectedX(const std::string& name) {
    static const std::regex stage(R"(STAGE(\d{3}))"), item(R"(ITEM(\d+)_(\d+))");
    // Close-ups of items 1 to 10, 41 in all. The same numbers stand in expectedNames below, and
    // the two lists have to change together.
    static const int counts[] = {3, 3, 3, 3, 3, 3, 3, 4, 4, 12};
    std::smatch m;
    if (std::regex_match(name, m, stage)) return -2500.0f * static_cast<float>(std::stoi(m[1]) - 1);
    // A name that is no STAGE is taken for an ITEM without a check, so callers must pass go-to
    // names; with no match the groups are empty and std::stoi throws.
    std::regex_match(name, m, item);
    int a = std::stoi(m[1]), b = std::stoi(m[2]), k = b - 1;
    // Adds up the close-ups of the items before this one. For ITEM9_2 that is 7 * 3 + 4 = 25, plus
    // 1 for the second close-up, so k = 26 and x = 65000.
    for (int i = 1; i < a; ++i) k += counts[i - 1];
    return 2500.0f * static_cast<float>(k);
}

// A type not listed here gets an empty set, so a new class with go-to operations fails the
// comparison until it is added.
std::set<std::string> expectedNames(const std::string& type) {
    std::set<std::string> names;
    auto stages = [&](int from, int to) {
        for (int n = from; n <= to; ++n) {
            char buffer[16];
            std::snprintf(buffer, sizeof buffer, "STAGE%03d", n);
            names.insert(buffer);
        }
    };
    auto items = [&] {
        const int counts[] = {3, 3, 3, 3, 3, 3, 3, 4, 4, 12};
        for (int a = 1; a <= 10; ++a)
            for (int b = 1; b <= counts[a - 1]; ++b) names.insert("ITEM" + std::to_string(a) + "_" + std::to_string(b));
    };
    static const std::map<std::string, int> lockTargets = {
        {"Kelobox1Answer", 3},  {"Kelobox2Answer", 3},   {"Kelobox3Answer", 3},   {"Kelobox4Answer", 49},
        {"Kelobox5Answer", 86}, {"Kelobox6Answer", 103}, {"Kelobox7Answer", 112}, {"Kelobox8Answer", 136}};
    // The room controller has every go-to there is: 210 views and 41 close-ups.
    if (type == "MovesKelo") stages(1, 210), items();
    if (type == "MoveAboutItemsKelo") items();
    if (type == "KeloAmime1") stages(140, 140), stages(143, 143);
    if (auto it = lockTargets.find(type); it != lockTargets.end()) stages(it->second, it->second);
    return names;
}

// A few go-tos of the room controller and where they leave their strip, as
// numbers, and the views and close-ups read back from those places.
TEST(ViewsTest, TheKnownPositionsOfTheStripsHold) {
    Room room;
    auto& controller = room.game.component<game::MovesKelo>();
    struct Case {
        const char* goTo;
        const char* strip;
        float x;
        const char* shown;  // what F1 and the solver read there
    };
    for (const Case& c :
         {Case{"STAGE001", "Canvas/PanelRooms", 0, "view 1"}, Case{"STAGE058", "Canvas/PanelRooms", -142500, "view 58"},
          Case{"STAGE210", "Canvas/PanelRooms", -522500, "view 210"},
          Case{"ITEM1_1", "Canvas/PanelItems", 0, "ITEM1_1"}, Case{"ITEM9_2", "Canvas/PanelItems", 65000, "ITEM9_2"},
          Case{"ITEM10_3", "Canvas/PanelItems", 77500, "ITEM10_3"},
          Case{"ITEM10_12", "Canvas/PanelItems", 100000, "ITEM10_12"}}) {
        SCOPED_TRACE(c.goTo);
        // Runs the operation as registered, by its name, so the test covers the registry entry as
        // well as the move.
        room.game.world->run(controller, *engine::Registry::instance().of<game::MovesKelo>().operation(c.goTo));
        float x = room.game.object(c.strip).localPosition().x;
        EXPECT_EQ(x, c.x);
        bool rooms = c.goTo[0] == 'S';
        EXPECT_EQ(rooms ? "view " + std::to_string(game::views::viewAt(x))
                        : game::views::itemViewName(game::views::itemViewAt(x)),
                  c.shown);
    }
    // -1250 lies halfway between view 1 at 0 and view 2 at -2500. Views count from 1, which leaves
    // 0 free to mean no view; for the close-ups -1 has that part.
    EXPECT_EQ(game::views::viewAt(-1250), 0) << "between two views";
    EXPECT_EQ(game::views::itemViewAt(-2500), -1) << "the item strip closed";
    // The last close-up, ITEM10_12, is at 100000, so this is one step of 2500 beyond it.
    EXPECT_EQ(game::views::itemViewAt(102500), -1) << "past the last close-up";
}

// Every class with go-to operations has exactly its own, and each puts its
// strip where the name says, at once, with no sound, moving nothing else.
TEST(ViewsTest, EveryGoToOfEveryClassPutsItsStripWhereItsNameSays) {
    Room room;
    static const std::regex goTo(R"((STAGE\d{3})|(ITEM\d+_\d+))");
    std::set<std::string> classes;
    // Goes through the whole registry rather than a list of classes, so a go-to added to an
    // unexpected class is found.
    for (const engine::TypeInfo* type : engine::Registry::instance().all()) {
        std::set<std::string> names;
        for (const auto& op : type->operations)
            if (std::regex_match(op.name, goTo)) names.insert(op.name);
        if (names.empty()) continue;
        classes.insert(type->name);
        SCOPED_TRACE(type->name);
        EXPECT_EQ(names, expectedNames(type->name));
        engine::Component* target = room.game.world->findComponent(*type);
        ASSERT_NE(target, nullptr);
        for (const std::string& name : names) {
            bool rooms = name.rfind("STAGE", 0) == 0;
            auto& strip = room.game.object(rooms ? "Canvas/PanelRooms" : "Canvas/PanelItems");
            auto& other = room.game.object(rooms ? "Canvas/PanelItems" : "Canvas/PanelRooms");
            // No go-to leads to (1, 1, 1), so an operation that did nothing would fail even for
            // STAGE001 or ITEM1_1, whose x is 0.
            strip.setLocalPosition({1, 1, 1});
            engine::Vec3 otherBefore = other.localPosition();
            room.forget();
            room.game.world->run(*target, *type->operation(name));
            EXPECT_EQ(strip.localPosition().x, expectedX(name)) << name;
            EXPECT_EQ(strip.localPosition().y, 0) << name;
            EXPECT_EQ(other.localPosition().x, otherBefore.x) << name;
            EXPECT_TRUE(room.sounds().empty()) << name;
            // The position alone could be right while a tween was still registered for the strip
            // and would go on moving it in later frames.
            EXPECT_FALSE(room.game.world->tweens().isMoving(strip)) << name;
        }
    }
    // A class that lost all its go-tos is skipped by the loop above, and this comparison is what
    // notices it.
    EXPECT_EQ(classes, (std::set<std::string>{"MovesKelo", "MoveAboutItemsKelo", "KeloAmime1", "Kelobox1Answer",
                                              "Kelobox2Answer", "Kelobox3Answer", "Kelobox4Answer", "Kelobox5Answer",
                                              "Kelobox6Answer", "Kelobox7Answer", "Kelobox8Answer"}));
}

TEST(ViewsTest, TheRoomStartsOnView1WithTheCloseUpsClosedAndEachViewHasItsPicture) {
    Room room;
    EXPECT_EQ(room.roomX(), 0);
    // One step before ITEM1_1 at 0, which is where no close-up is in sight.
    EXPECT_EQ(room.itemX(), -2500);
    // View n's picture sits where the strip's x for view n brings it on screen.
    for (int n : {1, 58, 210}) {
        char name[32];
        std::snprintf(name, sizeof name, "Canvas/PanelRooms/View%03d", n);
        EXPECT_EQ(room.game.object(name).localPosition().x, 2500.0f * static_cast<float>(n - 1));
    }
    // The item strip runs the other way from the rooms: its x grows to 100000 for ITEM10_12, so
    // the picture sits at -100000 and the two add up to 0.
    EXPECT_EQ(room.game.object("Canvas/PanelItems/Item10_12").localPosition().x, -100000);
    room.game.tap("Canvas/PanelRooms/View001/Next");
    EXPECT_EQ(room.view(), 2);
    room.game.tap("Canvas/PanelRooms/View002/Prev");
    room.game.tap("Canvas/PanelRooms/View001/Prev");
    // Going back from view 1 wraps round to the last view.
    EXPECT_EQ(room.view(), 210);
}

TEST(ViewsTest, GoToNamesGiveTheirStripsPositionsAndOthersNone) {
    using game::views::goToX;
    using game::views::Strip;
    for (const char* name : {"STAGE001", "STAGE058", "STAGE210", "ITEM1_1", "ITEM9_2", "ITEM10_12"})
        EXPECT_EQ(goToX(name[0] == 'S' ? Strip::Rooms : Strip::Items, name), expectedX(name)) << name;
    // Near misses: numbers just outside the ranges, such as STAGE211 and ITEM10_13, too few
    // digits, letters for digits, a missing part, and a handler that is no go-to.
    for (const char* name : {"STAGE000", "STAGE211", "STAGE01", "STAGEabc", "ITEM0_1", "ITEM10_13", "ITEM11_1", "ITEM1",
                             "ITEM1_x", "Idou01kelo"})
        EXPECT_FALSE(goToX(Strip::Rooms, name) || goToX(Strip::Items, name)) << name;
    // A proper name asked of the wrong strip gives no position either.
    EXPECT_FALSE(goToX(Strip::Rooms, "ITEM1_1"));
    EXPECT_FALSE(goToX(Strip::Items, "STAGE001"));
}

// What the room asks the renderer to load ahead.
class AheadRecorder final : public platform::Renderer {
public:
    void draw(const platform::DisplayList&) override {}
    void present() override {}
    void preload(const std::vector<platform::SharedString>& pictures) override {
        // Each request replaces the one before, so asked holds the latest alone, while requests
        // goes on counting. Being a set, it hides order and repeats.
        asked.clear();
        for (auto& p : pictures) asked.insert(p.str());
        ++requests;
    }
    std::set<std::string> asked;
    int requests = 0;
};

// View n of a strip (picture vn.png), at its place, holding `children`.
std::string view(int n, const std::string& children = "") {
    return R"({"name": "V)" + std::to_string(n) + R"(", "position": [)" + std::to_string(2500 * (n - 1)) +
           R"(, 0], "size": [1080, 1920], "components": [{"type": "Image", "picture": "v)" + std::to_string(n) +
           R"(.png"}], "children": [)" + children + "]}";
}

// A button (picture go.png) bound to these, each given as "Room/MovesKelo.OP".
std::string goButton(const std::string& bindings) {
    return R"({"name": "Go", "size": [100, 100], "components": [{"type": "Image", "picture": "go.png"},
               {"type": "Button", "onClick": [)" +
           bindings + "]}]}";
}

// A room controller over a strip of these views, loaded and drawn once.
struct AheadRoom {
    // The strip's children are the given views, joined by commas in the caller's string. The
    // renderer must be in place before loadScene, or the request for the opening view would be
    // missed.
    explicit AheadRoom(const std::string& views) {
        scenes.write("scene.json",
                     R"({"objects": [{"name": "Room", "components": [{"type": "MovesKelo", "PanelRooms": "Strip"}]},
            {"name": "Strip", "children": [)" +
                         views + "]}]}");
        game = std::make_unique<testing_support::TestGame>(scenes.path());
        game->world->services().renderer = &renderer;
        game->world->loadScene("scene");
        game->frame();
    }
    // Members are destroyed in reverse order, so the game goes first, while the renderer it points
    // to and its scene directory still exist.
    testing_support::TempDir scenes;
    AheadRecorder renderer;
    std::unique_ptr<testing_support::TestGame> game;
};

TEST(ViewsTest, TheViewsBesideTheOneInSightAndThoseItsButtonsGoToAreLoadedAhead) {
    AheadRoom room(view(1) + "," + view(2, goButton(R"("Room/MovesKelo.STAGE004")")) + "," + view(3) + "," + view(4) +
                   "," + view(5));
    // View 1 has a neighbour on one side here. View 2 brings its button's picture along with its
    // own, and v1.png is not asked for, being in sight.
    EXPECT_EQ(room.renderer.asked, (std::set<std::string>{"v2.png", "go.png"})) << "from the start, view 1 in sight";
    room.game->world->run(room.game->component<game::MovesKelo>(),
                          *engine::Registry::instance().of<game::MovesKelo>().operation("STAGE002"));
    // Views 1 and 3 lie beside view 2, and view 4 is where its button goes; view 5 is neither and
    // stays out.
    EXPECT_EQ(room.renderer.asked, (std::set<std::string>{"v1.png", "v3.png", "v4.png"}));
}

// Each go-to asked for its own views ahead, each time over all the bindings
// of the view in sight: 10,000 bindings took 16 s a tap.
TEST(ViewsTest, ATapThatMovesTheStripManyTimesAsksAheadOnceForWhereItEnds) {
    std::string bindings = R"("Room/MovesKelo.STAGE001")";
    for (int i = 0; i < 200; ++i) bindings += R"(, "Room/MovesKelo.STAGE001")";
    // The button ends up with 201 go-tos to view 1 and a last one to view 5. The strip has no view
    // 3, which plays no part in the result.
    AheadRoom room(view(1, goButton(bindings + R"(, "Room/MovesKelo.STAGE005")")) + "," + view(2) + "," + view(4) +
                   "," + view(5) + "," + view(6));
    // Loading the scene has already made requests, so the count starts again from the tap.
    room.renderer.requests = 0;
    room.game->tap("Strip/V1/Go");
    EXPECT_EQ(room.renderer.requests, 1);
    EXPECT_EQ(room.renderer.asked, (std::set<std::string>{"v4.png", "v6.png"})) << "beside view 5, where the tap ends";
}

TEST(ViewsTest, AGoToWithoutItsStripStopsAndMovesNothing) {
    Room room;
    room.game.world->destroy(room.game.object("Canvas/PanelRooms"));
    room.frame();
    std::size_t linesBefore = room.game.platform.log.lines().size();
    room.call<game::MovesKelo>("Idou15kelo");  // sets its flag, then the move stops the handler
    EXPECT_TRUE(room.flags()[114]);
    EXPECT_TRUE(room.sounds().empty()) << "the sound after the move never comes";
    // Exactly one new line is expected; the assertion also makes sure that back() below has a line
    // to read.
    ASSERT_EQ(room.game.platform.log.lines().size(), linesBefore + 1);
    EXPECT_TRUE(room.game.platform.log.lines().back().error);
}

}  // namespace
