// kelo solve on small rooms whose faults are planted, and on the shipped room.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "app/solve_command.h"
#include "app/solver.h"
#include "engine/scene_file.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using nlohmann::json;

// The argument text goes after the program's name as it stands, one space between, so callers put
// the spaces between options themselves.
testing_support::ProgramResult runKelo(const std::string& args) {
    return testing_support::runProgram(std::string(KELO_BINARY) + " " + args);
}

// Bindings are built from these as object path, component type, a dot and an operation, for
// example "Canvas/Room/MovesKelo.STAGE001". They have to match the objects named Room and
// Inventory and the component types that Fixture::room() puts on them.
constexpr const char* kRoom = "Canvas/Room/MovesKelo";
constexpr const char* kSlots = "Canvas/Inventory/ItemWakuKelo";

// Makes a tappable object with a single onClick binding. The size is fixed at 170 x 90 and the
// position is relative to the parent, so hotspots meant to be tapped apart need centres that no
// later neighbour covers.
json hotspot(const std::string& name, float x, float y, const std::string& call) {
    return {{"name", name},
            {"position", {x, y}},
            {"size", {170, 90}},
            {"components", {{{"type", "Image"}}, {{"type", "Button"}, {"onClick", {call}}}}}};
}

// Pads to three digits, so 1 gives "View001" and 200 gives "View200". The tests spell these names
// out in full paths such as Canvas/PanelRooms/View200/End2.
std::string viewName(int n) {
    char name[16];
    std::snprintf(name, sizeof name, "View%03d", n);
    return name;
}

// Views lie in a row 2500 apart, view 1 at 0 and view 48 at 117500. Each is 1080 wide, as is the
// canvas, so two of them can't be in sight at once and the parent's position decides which one
// shows.
json view(int n, json children) {
    return {{"name", viewName(n)},
            {"position", {2500 * (n - 1), 0}},
            {"size", {1080, 1920}},
            {"components", {{{"type", "Image"}}}},
            {"children", std::move(children)}};
}

// Close-ups run the other way from the views, to the left: number 21 sits at -52500 within its
// parent. Close is added after the given children, and its centre (400, 550) with half-size 85 x
// 45 stays inside the 1080 x 1300 panel.
json closeUp(const std::string& name, int k, json children) {
    children.push_back(hotspot("Close", 400, 550, std::string(kSlots) + ".ITEM_CLOSE"));
    return {{"name", name},
            {"position", {-2500 * k, 0}},
            {"size", {1080, 1300}},
            {"components", {{{"type", "Image"}}}},
            {"children", std::move(children)}};
}

json back() { return hotspot("Back", 0, -750, std::string(kRoom) + ".STAGE001"); }

// A room of a few views around a hub (view 1): item 9 and item 8 to take,
// item 8 to apply to item 9 in item 9's close-up, and lock 4 (which needs
// that) opening onto view 49 with the first ending. The second ending lies on
// view 200. Planted faults: a hotspot on the hub that places item 8 for good
// (Item8use2kelo, whose view 142 has no way to take it back), and no way to view 200.
struct Fixture {
    // The defaults give the room that can't be finished. A test that wants the finishable one has
    // to turn this off and wayToView200 on, and name them in this order, since designated
    // initialisers must follow the order of declaration.
    bool placeForGood = true;
    bool wayToView200 = false;

    // Builds the scene from the inside out: the views, then the close-ups, then the inventory with
    // its frames and slots, and last the object tree that holds them. The flags change the hub's
    // hotspots and nothing else.
    std::string room() const {
        json hub = {hotspot("Take8", -300, 300, std::string(kRoom) + ".Item8get1kelo"),
                    hotspot("Take9", 0, 300, std::string(kRoom) + ".Item9get1kelo"),
                    hotspot("Lock", 0, 0, std::string(kRoom) + ".Idou17kelo")};
        if (placeForGood) hub.push_back(hotspot("Place8", 300, 300, std::string(kRoom) + ".Item8use2kelo"));
        // This hotspot calls STAGE200 directly, with no item or lock in between, which makes the
        // second ending two taps long: Far, then End2.
        if (wayToView200) hub.push_back(hotspot("Far", 300, 0, std::string(kRoom) + ".STAGE200"));
        const std::string lock = "Canvas/PanelRooms/View048";
        json dial1 = hotspot("Dial1", -150, 200, lock + "/Kelobox4Answer.PushBotton1");
        json dial2 = hotspot("Dial2", 150, 200, lock + "/Kelobox4Answer.PushBotton2");
        json pictures = json::array();
        // These are names without files behind them: writeTo() writes scenes and no pictures.
        for (int v = 0; v < 12; ++v) pictures.push_back("dial" + std::to_string(v) + ".png");
        json answer = hotspot("Answer", 0, -200, lock + "/Kelobox4Answer.AnswerButton");
        json lockView = view(48, {dial1, dial2, answer, back()});
        // The component goes onto view 48 itself because the dials and the Answer button call it
        // by the path Canvas/PanelRooms/View048/Kelobox4Answer. The solution (1, 2) is what the
        // walk-through has to dial in before it taps Answer.
        lockView["components"].push_back({{"type", "Kelobox4Answer"},
                                          {"PanelRooms", "Canvas/PanelRooms"},
                                          {"boxButton", {lock + "/Dial1", lock + "/Dial2"}},
                                          {"boxPicture", pictures},
                                          {"answer", {1, 2}}});
        // Views 42, 70 and 142 hold nothing but Back, yet they have to exist, because the search
        // is expected to list them among the views it reached. View 49 has no Back: its one
        // hotspot is the first ending.
        json views = {view(1, hub), view(42, {back()}), lockView,
                      view(49, {hotspot("End1", 0, 0, std::string(kRoom) + ".GameEnding1")}), view(70, {back()}),
                      view(142, {back()}),
                      view(200, {hotspot("End2", 0, 0, std::string(kRoom) + ".GameEnding2"), back()})};
        // Look and Apply are the steps taken inside item 9's close-ups. Item8_1 and Item9_4 have
        // just the Close button that closeUp() adds.
        json closeUps = {closeUp("Item8_1", 21, json::array()),
                         closeUp("Item9_1", 25, {hotspot("Look", 0, 0, std::string(kRoom) + ".Idou01kelo")}),
                         closeUp("Item9_2", 26, {hotspot("Apply", 0, 0, std::string(kRoom) + ".Item8use1kelo")}),
                         closeUp("Item9_4", 28, json::array())};

        json frames = json::array(), slots = json::array();
        json controller = {
            {"type", "MovesKelo"}, {"PanelRooms", "Canvas/PanelRooms"}, {"PanelItems", "Canvas/PanelItems"}};
        json inventory = {{"type", "ItemWakuKelo"}, {"PanelItems", "Canvas/PanelItems"}};
        // Each frame starts inactive, and its path goes under the same key into both components,
        // so for n = 3 the controller and the inventory both point their Waku3 at
        // Canvas/Inventory/Waku3.
        for (int n = 1; n <= 10; ++n) {
            std::string frame = "Waku" + std::to_string(n);
            frames.push_back({{"name", frame}, {"active", false}});
            controller[frame] = inventory[frame] = "Canvas/Inventory/" + frame;
        }
        char slot[64];
        for (int n : {8, 9}) {
            std::snprintf(slot, sizeof slot, "%s.ITEM%02dwaku", kSlots, n);
            // Slot 8 is centred at x = -400 and slot 9 at -280, so the 170-wide hotspots overlap.
            // Slot 9 lies on top but begins at -365, which leaves slot 8's centre free for a tap.
            slots.push_back(hotspot("Slot" + std::to_string(n), -400.0f + 120.0f * static_cast<float>(n - 8), 0, slot));
        }
        json slotChildren = frames;
        for (auto& s : slots) slotChildren.push_back(s);
        // Slots and Open come after the frames, as later children lie above earlier ones. Open is
        // the button that calls OpenItem9, the way to item 9's close-up.
        slotChildren.push_back(hotspot("Open", 300, 0, "Canvas/Inventory/MoveAboutItemsKelo.OpenItem9"));

        json clips = json::array();
        // One file name stands for all 29 clips, since these tests compare no sound.
        for (int n = 0; n < 29; ++n) clips.push_back("se.wav");
        // Inventory is the last child of Canvas, so its buttons lie above the views. At y = -700
        // its slots end at x = -195 and Open begins at 215, which leaves Back, 170 wide around x =
        // 0 in the same strip of the screen, uncovered. PanelItems starts at -2500, with its
        // close-ups far off to the left of the canvas.
        json scene = {{"objects",
                       {{{"name", "keloFlagManager"}, {"components", {{{"type", "keloFlagManager"}}}}},
                        {{"name", "keloAudioManager"},
                         {"components", {{{"type", "keloAudioManager"}, {"clip", clips}}}}},
                        {{"name", "SceneFader"}, {"components", {{{"type", "SceneFader"}}}}},
                        {{"name", "Canvas"},
                         {"size", {1080, 1920}},
                         {"children",
                          {{{"name", "PanelRooms"}, {"children", views}},
                           {{"name", "PanelItems"}, {"position", {-2500, 0}}, {"children", closeUps}},
                           {{"name", "Room"}, {"components", {controller}}},
                           {{"name", "Inventory"},
                            {"position", {0, -700}},
                            {"components",
                             {inventory, {{"type", "MoveAboutItemsKelo"}, {"PanelItems", "Canvas/PanelItems"}}}},
                            {"children", slotChildren}}}}}}}};
        return scene.dump();
    }

    // The room and the two ending scenes, in a folder of their own.
    void writeTo(const testing_support::TempDir& dir) const {
        dir.write("keloroom1.json", room());
        // The ending scenes are empty object lists. They only have to load, because a replay is
        // judged by the trace naming the scene.
        for (const char* ending : {"keloending1.json", "keloending2.json"}) dir.write(ending, R"({"objects": []})");
    }
};

// Plays the ending's walk-through in the headless runner, as its header says.
std::string replay(const std::filesystem::path& scenes, const app::SolveReport& report,
                   const app::SolveReport::Ending& ending, const testing_support::TempDir& dir) {
    // The script is named after the ending's scene, so the scripts of several endings can share
    // one folder.
    auto script = dir.write("walk-" + ending.scene + ".txt", app::walkthroughScript(report, ending));
    char seconds[32];
    // The run lasts as long as the walk-through says it needs, written with one decimal because it
    // becomes part of the command line.
    std::snprintf(seconds, sizeof seconds, "%.1f", app::walkthroughSeconds(ending));
    // Only the output comes back and the exit status is dropped. Callers look for "scene " and the
    // ending's name in the trace, which shows that the taps really led there.
    return runKelo("--headless --trace --scenes " + scenes.string() + " --scene " + report.room + " --seconds " +
                   seconds + " --data-dir " + dir.path().string() + " --script " + script.string())
        .out;
}

// Finds the first way into a softlock whose tap is on the given button, or null when there is
// none. The pointer leads into the report's own list, so the report must outlive it and stay
// unchanged.
const app::SolveReport::WayIn* wayInThrough(const app::SolveReport& report, const std::string& button) {
    auto it = std::find_if(report.waysIn.begin(), report.waysIn.end(),
                           [&](const auto& w) { return w.button == button; });
    return it == report.waysIn.end() ? nullptr : &*it;
}

bool has(const std::vector<int>& list, int n) { return std::find(list.begin(), list.end(), n) != list.end(); }

TEST(SolveTest, NamesThePlantedSoftlockTheUnreachableEndingAndTheUnreachableView) {
    testing_support::TempDir dir;
    Fixture{}.writeTo(dir);
    engine::SceneLibrary scenes(dir.path());
    app::SolveReport report = app::solve(scenes, {});

    // An assertion that stops the test, because the next lines index both endings.
    ASSERT_EQ(report.endings.size(), 2u);
    EXPECT_TRUE(report.endings[0].reachable);
    EXPECT_FALSE(report.endings[1].reachable) << "nothing leads to view 200";
    // The search ran to its end, so an ending reported as unreachable was ruled out and not just
    // missed for lack of states.
    EXPECT_TRUE(report.complete);
    EXPECT_FALSE(report.finishable());
    // The message is evaluated only when the expectation fails, so front() is not called on an
    // empty list. The same pattern recurs in the tests below.
    EXPECT_TRUE(report.notes.empty()) << report.notes.front();

    const auto* placed = wayInThrough(report, "Canvas/PanelRooms/View001/Place8");
    ASSERT_NE(placed, nullptr) << "placing item 8 for good loses lock 4 and with it every ending";
    // Operations are reported by component type and name, without the path of the object that the
    // binding in the scene carries.
    EXPECT_EQ(placed->operations, std::vector<std::string>{"MovesKelo.Item8use2kelo"});
    ASSERT_FALSE(placed->route.taps.empty());
    // The route includes the losing tap itself as its last one, and the tap before it must be the
    // selection that makes it possible.
    EXPECT_EQ(placed->route.taps.back().button, "Canvas/PanelRooms/View001/Place8");
    EXPECT_EQ(placed->route.taps[placed->route.taps.size() - 2].button, "Canvas/Inventory/Slot8")
        << "item 8 is selected just before";
    EXPECT_EQ(report.waysIn.size(), 1u) << "no other tap loses the way out";

    // View 142 counts as reached although the tap that leads there is the one that loses the room.
    for (int v : {1, 42, 48, 49, 70, 142}) EXPECT_TRUE(has(report.viewsReached, v)) << v;
    EXPECT_FALSE(has(report.viewsReached, 200));
    EXPECT_NE(std::find(report.buttonsNeverTappable.begin(), report.buttonsNeverTappable.end(),
                        "Canvas/PanelRooms/View200/End2"),
              report.buttonsNeverTappable.end());
}

TEST(SolveTest, AFinishableRoomsWalkthroughsReplayToEachEnding) {
    testing_support::TempDir dir;
    Fixture{.placeForGood = false, .wayToView200 = true}.writeTo(dir);
    engine::SceneLibrary scenes(dir.path());
    app::SolveReport report = app::solve(scenes, {});
    // Stops here when the room can't be finished, as the replays and the tap counts below need a
    // route for both endings.
    ASSERT_TRUE(report.finishable()) << report.softlockedStates << " softlocked states";

    for (const auto& ending : report.endings) {
        SCOPED_TRACE(ending.scene);
        std::string trace = replay(dir.path(), report, ending, dir);
        EXPECT_NE(trace.find("scene " + ending.scene), std::string::npos) << trace;
    }
    const auto& first = report.endings[0].route.taps;
    // Each tap moves a dial on by one, so the second dial takes two taps from 0 to 2. A larger
    // count would mean the route holds needless taps.
    EXPECT_EQ(std::count_if(first.begin(), first.end(), [](const auto& t) { return t.button.ends_with("/Dial2"); }), 2)
        << "lock 4 is set to its solution (1, 2) from (0, 0), one tap a step";
    EXPECT_EQ(report.endings[1].route.taps.size(), 2u) << "view 200, then its ending";
}

// The command line: the verdict in the exit status, the report as text or
// JSON, and one sentence for what cannot be run.
TEST(SolveCommandTest, ReportsAndExitsOneOnARoomThatCannotBeFinished) {
    testing_support::TempDir dir;
    Fixture{}.writeTo(dir);
    // The folder "walk" doesn't exist yet, so the program has to create it before writing into it.
    auto text = runKelo("solve --scenes " + dir.path().string() + " --walkthrough-dir " +
                        (dir.path() / "walk").string());
    EXPECT_EQ(text.status, 1) << text.out;
    EXPECT_NE(text.out.find("keloending2: not reachable"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("tapping Canvas/PanelRooms/View001/Place8 (MovesKelo.Item8use2kelo)"), std::string::npos)
        << text.out;
    // A walk-through is written for the ending that can be reached and none for the other, so a
    // missing file carries meaning.
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "walk" / "keloending1.txt"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "walk" / "keloending2.txt"));

    auto machine = runKelo("solve --json --scenes " + dir.path().string());
    EXPECT_EQ(machine.status, 1);
    // The parser throws on anything before or after the document, so this also checks that the
    // output of --json is pure JSON.
    json doc = json::parse(machine.out);
    EXPECT_FALSE(doc["finishable"].get<bool>());
    EXPECT_FALSE(doc["endings"][1]["reachable"].get<bool>());
    EXPECT_GT(doc["softlocks"]["states"].get<int>(), 0);
}

TEST(SolveCommandTest, UnusableArgumentsEndInOneSentence) {
    // Pairs a command line with a piece of the sentence it must produce.
    struct Case {
        std::string args, says;
    };
    const Case cases[] = {
        {"solve --max-states 0", "--max-states needs a whole number above 0"},
        {"solve --max-states", "--max-states needs a value"},
        {"solve --scene nowhere", "There is no scene \"nowhere\""},
        {"solve --seconds 3", "kelo solve takes --scenes DIR"},
        {"solve --scenes /nonexistent/kelo", "There are no scene files"},
    };
    for (const Case& c : cases) {
        auto run = runKelo(c.args);
        // Status 2 means the command could not run, apart from status 1, which is a verdict on a
        // room that was searched.
        EXPECT_EQ(run.status, 2) << c.args << ": " << run.out;
        EXPECT_NE(run.out.find(c.says), std::string::npos) << c.args << ": " << run.out;
        // Exactly one line break means one line of output, with no usage text or second message
        // behind it.
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
    }
}

// Playing only the orders of moves that can come out otherwise loses no
// ending and no softlock: on small rooms, whose every order can be played,
// both searches end and agree, and each tap the first finds leading into a
// softlock the second finds too.
TEST(SolveTest, FewerOrdersFindTheEndingsAndSoftlocksThatEveryOrderFinds) {
    testing_support::TempDir planted, finishable;
    Fixture{}.writeTo(planted);
    Fixture{.placeForGood = false, .wayToView200 = true}.writeTo(finishable);
    for (const std::filesystem::path& room : {planted.path(), finishable.path(), std::filesystem::path(KELO_TESTROOM_SCENES_DIR)}) {
        SCOPED_TRACE(room.string());
        engine::SceneLibrary scenes(room);
        app::SolveSettings every, fewer;
        // The first search plays every order throughout. The second, with everyOrderStates at 0,
        // gets no states to spend on that, so what it finds comes from the reduced orders alone.
        every.everyOrder = true;
        fewer.everyOrderStates = 0;
        app::SolveReport all = app::solve(scenes, every), some = app::solve(scenes, fewer);
        // A search cut short could miss things for lack of states, and then the comparison would
        // say nothing about the order of moves.
        ASSERT_TRUE(all.complete && some.complete);
        EXPECT_LE(some.states, all.states);
        // Endings are compared by position, which works because both reports describe the same
        // room.
        for (std::size_t e = 0; e < all.endings.size(); ++e)
            EXPECT_EQ(some.endings[e].reachable, all.endings[e].reachable) << all.endings[e].scene;
        // The numbers of softlocked states may differ, as fewer orders pass through fewer states,
        // so only their presence is compared.
        EXPECT_EQ(some.softlockedStates > 0, all.softlockedStates > 0);
        // Checked in one direction: a way in that the smaller search reports must be real, while
        // the full search may list more of them.
        for (const auto& way : some.waysIn) EXPECT_NE(wayInThrough(all, way.button), nullptr) << way.button;
        EXPECT_TRUE(some.notes.empty()) << some.notes.front();
    }
}

// The shipped room, solved: every ending reachable and no softlock, every
// route the report gives played again the way the search went (no notes),
// each ending playing to it from its written walk-through, the first by its
// shortest route. Under the sanitizers, ten to twenty times slower, the
// search stops early and only what it reached is checked.
TEST(ShippedRoomSolveTest, EveryEndingIsReachedWithNoSoftlockAndPlaysToItFromItsWalkthrough) {
    engine::SceneLibrary scenes(KELO_SCENES_DIR);
    app::SolveSettings settings;
#ifdef KELO_SANITIZED
    settings.maxStates = 300;
#else
    settings.maxStates = 2'000'000;
#endif
    app::SolveReport report = app::solve(scenes, settings);
    EXPECT_TRUE(report.notes.empty()) << report.notes.front();
    // This holds for a partial search too, since a softlock is a fault however little of the room
    // was visited.
    EXPECT_EQ(report.softlockedStates, 0u) << "the part of the room searched holds a softlock";
#ifndef KELO_SANITIZED
    EXPECT_TRUE(report.finishable());
    EXPECT_TRUE(report.endings[0].shortest) << "the quick way lies within the search of every order";
#endif
    for (const auto& ending : report.endings) {
        SCOPED_TRACE(ending.scene);
        // With the low state limit an ending may simply not have been found yet. In the full build
        // finishable() has already demanded them all.
        if (!ending.reachable) continue;
        // Each ending gets a new folder for its script and data, so what one replay leaves behind
        // can't affect the next.
        testing_support::TempDir dir;
        std::string trace = replay(KELO_SCENES_DIR, report, ending, dir);
        EXPECT_NE(trace.find("scene " + ending.scene), std::string::npos) << trace;
    }
}

}  // namespace
