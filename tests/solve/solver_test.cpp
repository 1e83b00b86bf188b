// kelo solve on small rooms whose faults are planted, and on the shipped room.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "app/solve_command.h"
#include "engine/scene_file.h"
#include "solve/solver.h"
#include "support/solve_rooms.h"

namespace {

using nlohmann::json;
using testing_support::FairRoom;
using testing_support::Fixture;
using testing_support::runKelo;

// Plays the ending's walk-through in the headless runner, as its header says.
std::string replay(const std::filesystem::path& scenes, const solve::SolveReport& report,
                   const solve::SolveReport::Ending& ending, const testing_support::TempDir& dir) {
    auto script = dir.write("walk-" + ending.scene + ".txt", app::walkthroughScript(report, ending));
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", app::walkthroughSeconds(ending));
    return runKelo("--headless --trace --scenes " + scenes.string() + " --scene " + report.room + " --seconds " +
                   seconds + " --data-dir " + dir.path().string() + " --script " + script.string())
        .out;
}

const solve::SolveReport::WayIn* wayInThrough(const solve::SolveReport& report, const std::string& button) {
    auto it =
        std::find_if(report.waysIn.begin(), report.waysIn.end(), [&](const auto& w) { return w.button == button; });
    return it == report.waysIn.end() ? nullptr : &*it;
}

bool has(const std::vector<int>& list, int n) { return std::find(list.begin(), list.end(), n) != list.end(); }

TEST(SolveTest, NamesThePlantedSoftlockTheUnreachableEndingAndTheUnreachableView) {
    testing_support::TempDir dir;
    Fixture{}.writeTo(dir);
    engine::SceneLibrary scenes(dir.path());
    solve::SolveReport report = solve::solve(scenes, {});

    ASSERT_EQ(report.endings.size(), 2u);
    EXPECT_TRUE(report.endings[0].reachable);
    EXPECT_FALSE(report.endings[1].reachable) << "nothing leads to view 200";
    EXPECT_TRUE(report.complete);
    EXPECT_FALSE(report.finishable());
    EXPECT_TRUE(report.notes.empty()) << report.notes.front();

    const auto* placed = wayInThrough(report, "Canvas/PanelRooms/View001/Place8");
    ASSERT_NE(placed, nullptr) << "placing item 8 for good loses lock 4 and with it every ending";
    EXPECT_EQ(placed->operations, std::vector<std::string>{"MovesKelo.Item8use2kelo"});
    ASSERT_FALSE(placed->route.taps.empty());
    EXPECT_EQ(placed->route.taps.back().button, "Canvas/PanelRooms/View001/Place8");
    EXPECT_EQ(placed->route.taps[placed->route.taps.size() - 2].button, "Canvas/Inventory/Slot8")
        << "item 8 is selected just before";
    EXPECT_EQ(report.waysIn.size(), 1u) << "no other tap loses the way out";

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
    solve::SolveReport report = solve::solve(scenes, {});
    ASSERT_TRUE(report.finishable()) << report.softlockedStates << " softlocked states";

    for (const auto& ending : report.endings) {
        SCOPED_TRACE(ending.scene);
        std::string trace = replay(dir.path(), report, ending, dir);
        EXPECT_NE(trace.find("scene " + ending.scene), std::string::npos) << trace;
    }
    const auto& first = report.endings[0].route.taps;
    EXPECT_EQ(std::count_if(first.begin(), first.end(), [](const auto& t) { return t.button.ends_with("/Dial2"); }), 2)
        << "lock 4 is set to its solution (1, 2) from (0, 0), one tap a step";
    EXPECT_EQ(report.endings[1].route.taps.size(), 2u) << "view 200, then its ending";
}

// Playing only the orders of moves that can come out otherwise loses no
// ending and no softlock: on small rooms, whose every order can be played,
// both searches end and agree, and each tap the first finds leading into a
// softlock the second finds too.
TEST(SolveTest, FewerOrdersFindTheEndingsAndSoftlocksThatEveryOrderFinds) {
    testing_support::TempDir planted, finishable;
    Fixture{}.writeTo(planted);
    Fixture{.placeForGood = false, .wayToView200 = true}.writeTo(finishable);
    for (const std::filesystem::path& room :
         {planted.path(), finishable.path(), std::filesystem::path(KELO_TESTROOM_SCENES_DIR)}) {
        SCOPED_TRACE(room.string());
        engine::SceneLibrary scenes(room);
        solve::SolveSettings every, fewer;
        every.everyOrder = true;
        fewer.everyOrderStates = 0;
        solve::SolveReport all = solve::solve(scenes, every), some = solve::solve(scenes, fewer);
        ASSERT_TRUE(all.complete && some.complete);
        EXPECT_LE(some.states, all.states);
        for (std::size_t e = 0; e < all.endings.size(); ++e)
            EXPECT_EQ(some.endings[e].reachable, all.endings[e].reachable) << all.endings[e].scene;
        EXPECT_EQ(some.softlockedStates > 0, all.softlockedStates > 0);
        for (const auto& way : some.waysIn) EXPECT_NE(wayInThrough(all, way.button), nullptr) << way.button;
        EXPECT_TRUE(some.notes.empty()) << some.notes.front();
    }
}

bool endsWith(const solve::Route& route, const std::string& button) {
    return !route.taps.empty() && route.taps.back().button == button;
}

// Each unfairness planted in the fair room is found, with its tap, the flags
// behind it and a route to each state that plays again to the tap; the fair
// room has none, and a flag the room lists as unseen makes no difference.
TEST(SolveFairnessTest, FindsEachPlantedUnfairnessAndNoneInTheFairRoom) {
    using Kind = solve::HintFault::Kind;
    struct Case {
        const char* what;
        FairRoom room;
        std::size_t hidden, silent;
        std::set<Kind> hints;
    };
    const Case cases[] = {
        {"the fair room", {}, 0, 0, {}},
        {"a door that opens only once the switch is up", {.unmarkedDoor = true}, 1, 0, {}},
        {"the same door, the switch's flag listed as unseen", {.unmarkedDoor = true, .unseen = {114}}, 0, 0, {}},
        {"a lever that changes nothing on screen, and nothing once pulled", {.silentLever = true}, 1, 1, {}},
        {"a stage whose flag is never set", {.doneFlags = {120, 114, -1}}, 0, 0, {Kind::Undoable}},
        {"no stage left to show once the switch is up", {.doneFlags = {114}}, 0, 0, {Kind::Finished}},
        {"only the last stage, while the switch is still to go up",
         {.farFromHub = false, .doneFlags = {-1}},
         0,
         0,
         {Kind::Unhinted}},
        {"item 8 placed, then taken back", {.placeAndTakeBack = true, .doneFlags = {127, 114, -1}}, 0, 0, {Kind::Back}},
    };
    const std::string hub = "Canvas/PanelRooms/View001/";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempDir dir;
        c.room.writeTo(dir);
        engine::SceneLibrary scenes(dir.path());
        solve::SolveReport report = solve::solve(scenes, {});
        ASSERT_TRUE(report.finishable());
        EXPECT_TRUE(report.notes.empty()) << report.notes.front();
        EXPECT_EQ(report.fair(), c.hidden + c.silent + c.hints.size() == 0);

        ASSERT_EQ(report.hiddenDifferences.size(), c.hidden);
        for (const auto& d : report.hiddenDifferences) {
            std::string tap = hub + (c.room.unmarkedDoor ? "Door" : "Lever");
            EXPECT_EQ(d.place, "view 1");
            EXPECT_EQ(d.button, tap);
            // The door opens with the switch up; the lever works while it is not yet pulled.
            EXPECT_EQ(d.setWhereItDoes, c.room.unmarkedDoor ? std::vector<int>{114} : std::vector<int>{});
            EXPECT_EQ(d.clearWhereItDoes, c.room.unmarkedDoor ? std::vector<int>{} : std::vector<int>{117});
            EXPECT_TRUE(endsWith(d.does, tap) && endsWith(d.nothing, tap));
        }
        ASSERT_EQ(report.silentProgress.size(), c.silent);
        for (const auto& p : report.silentProgress) {
            EXPECT_EQ(p.button, hub + "Lever");
            EXPECT_EQ(p.set, std::vector<int>{117});
            EXPECT_TRUE(endsWith(p.route, p.button));
        }
        std::set<Kind> kinds;
        for (const auto& f : report.hintFaults) {
            kinds.insert(f.kind);
            EXPECT_EQ(f.kind == Kind::Back ? f.earlier : f.stage, 0u) << "the first stage is the one at fault";
            if (f.kind == Kind::Back) {
                EXPECT_TRUE(endsWith(f.route, "Canvas/PanelRooms/View142/Key"));
            }
        }
        EXPECT_EQ(kinds, c.hints);
    }
}

// The shipped room, solved: every ending reachable and no softlock, every
// route the report gives played again the way the search went (no notes),
// each ending playing to it from its written walk-through, the first by its
// shortest route; how fair it is, printed while its content is mended.
// Under the sanitizers, ten to twenty times slower, the search stops early
// and only what it reached is checked.
TEST(ShippedRoomSolveTest, EveryEndingIsReachedWithNoSoftlockAndPlaysToItFromItsWalkthrough) {
    engine::SceneLibrary scenes(KELO_SCENES_DIR);
    solve::SolveSettings settings;
#ifdef KELO_SANITIZED
    settings.maxStates = 300;
#else
    settings.maxStates = 2'000'000;
#endif
    solve::SolveReport report = solve::solve(scenes, settings);
    EXPECT_TRUE(report.notes.empty()) << report.notes.front();
    EXPECT_EQ(report.softlockedStates, 0u) << "the part of the room searched holds a softlock";
#ifndef KELO_SANITIZED
    EXPECT_TRUE(report.finishable());
    EXPECT_TRUE(report.endings[0].shortest) << "the quick way lies within the search of every order";
    EXPECT_TRUE(report.fair()) << report.hiddenDifferences.size() << " hidden differences, "
                               << report.silentProgress.size() << " taps of silent progress, "
                               << report.hintFaults.size() << " hint faults";
#endif
    for (const auto& ending : report.endings) {
        SCOPED_TRACE(ending.scene);
        if (!ending.reachable) continue;
        testing_support::TempDir dir;
        std::string trace = replay(KELO_SCENES_DIR, report, ending, dir);
        EXPECT_NE(trace.find("scene " + ending.scene), std::string::npos) << trace;
    }
}

}  // namespace
