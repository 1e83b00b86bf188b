// What authors run the game with: the room opened in a chosen state, a
// session recorded and replayed, the scene files reloaded in place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/options.h"
#include "app/reload.h"
#include "app/room_state.h"
#include "game/kelo_flag_manager.h"
#include "game/views.h"
#include "support/run_program.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace {

using Result = testing_support::ProgramResult;

// Each call is a fresh process, so two runs share nothing but the files and folders named in args.
Result kelo(const std::string& args) { return testing_support::runProgram(std::string(KELO_BINARY) + " " + args); }

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(RoomStateTest, FlagsAndViewOpenTheRoomThereWithTheFirstRunWindowsClosed) {
    // View 2 puts the room strip one step of 2500 to the left. Flags 147 and 148 were not asked
    // for: they come with opening the room this way and stand for the closed windows. The trace
    // lists flags in rising order, whatever order the option gave. All of it is there at t=0.000,
    // with the boot scene never entered.
    testing_support::TempDir data;
    Result run = kelo("--headless --flags 109,1 --view 2 --seconds 0.1 --trace --data-dir " + data.path().string());
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_TRUE(has(run.out, "t=0.000 scene keloroom1\n")) << run.out;
    EXPECT_TRUE(has(run.out, "t=0.000 pos Canvas/PanelRooms -2500 0 0\n")) << run.out;
    EXPECT_TRUE(has(run.out, "t=0.000 flags +1 +109 +147 +148\n")) << run.out;
    EXPECT_FALSE(has(run.out, "scene boot")) << run.out;
}

// The first half of the quick walk-through, from the boot scene: the opening
// advertisement, the title, a new game, the first rooms and an item taken.
// One event falls between two frames and is written at the frame it reached.
TEST(SessionRecorderTest, AHeadlessRunRecordedReplaysToTheSameTrace) {
    testing_support::TempDir dir;
    std::ifstream walk(std::string(KELO_WALKS_DIR) + "/ending1.script");
    std::stringstream events;
    std::string line;
    for (int n = 0; n < 14 && std::getline(walk, line); ++n) events << line << "\n";
    // The recording has this event at 17.016, the frame that took it, and not at 17.005. Replaying
    // the recorded time lands on the same frame.
    events << "17.005 key back\n";
    auto script = dir.write("walk.txt", events.str());
    auto recording = dir.path() / "session.txt";
    // Both runs last equally long but get a data folder each, first and second. With a shared one
    // the replay could start from what the first run had saved, and the traces would differ.
    std::string common = " --seconds 24 --trace --data-dir ";
    Result played = kelo("--headless --script " + script.string() + " --record " + recording.string() + common +
                         (dir.path() / "first").string());
    ASSERT_EQ(played.status, 0) << played.out;

    std::ifstream in(recording);
    std::string recorded((std::istreambuf_iterator<char>(in)), {});
    EXPECT_TRUE(has(recorded, "\n17.016 key back\n")) << recorded;
    // This closing line stays in the file that is replayed below, so the script reader has to
    // accept lines that start with #.
    EXPECT_TRUE(has(recorded, "\n# ended at 24.000 s: kelo --headless --seconds 24.000 --script ")) << recorded;
    Result replayed = kelo("--headless --script " + recording.string() + common + (dir.path() / "second").string());
    ASSERT_EQ(replayed.status, 0) << replayed.out;
    // Proves that the walk got as far as taking the item. Two runs that both stalled early would
    // also have equal traces.
    EXPECT_TRUE(has(played.out, "flags +1 +78")) << played.out;
    EXPECT_EQ(played.out, replayed.out);
}

// A copy of the shipped scenes whose armchair hotspot on view 19 has moved.
void moveArmchair(const std::filesystem::path& scenes, int x) {
    // The file is parsed whole before the last line opens it again for writing, which empties it.
    // Only x changes. If no view or hotspot has the name, the positions are written back as they
    // were, and the caller sees the armchair still at -200.
    auto file = scenes / "prefabs" / "RoomViews.json";
    nlohmann::json room = nlohmann::json::parse(std::ifstream(file));
    for (auto& view : room["objects"][0]["children"])
        if (view["name"] == "View019")
            for (auto& spot : view["children"])
                if (spot["name"] == "armchair") spot["position"][0] = x;
    std::ofstream(file) << room.dump();
}

// Each test gets its own copy of the scene files, because the tests overwrite them. The game
// starts from that copy, with flags 1 and 78 set and view 19 showing, and options names the same
// folder, so a reload reads what the test has just edited.
class ReloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::copy(KELO_SCENES_DIR, scenes.path(), std::filesystem::copy_options::recursive);
        options.scenesDir = scenes.path();
        game.emplace(scenes.path());
        app::openRoom(*game->world, {{1, 78}, 19});
        game->frames(3);
    }
    float armchairX() { return game->object("Canvas/PanelRooms/View019/armchair").localPosition().x; }
    bool flag(int n) { return game->component<game::keloFlagManager>().flags[static_cast<std::size_t>(n)]; }
    float roomStrip() { return game->object("Canvas/PanelRooms").localPosition().x; }

    // Declared before game, so it is destroyed after it and the folder outlives the world that was
    // loaded from it.
    testing_support::TempDir scenes;
    app::Options options;
    // Optional because the world can only be built once SetUp has copied the scenes.
    std::optional<testing_support::TestGame> game;
};

TEST_F(ReloadTest, AMovedHotspotShowsWithTheFlagsAndTheViewKept) {
    ASSERT_EQ(armchairX(), -200);
    moveArmchair(scenes.path(), -150);
    auto fresh = app::reloadScene(*game->world, options);
    game->frames(2);
    EXPECT_EQ(armchairX(), -150);
    // SetUp asked for 1 and 78 only; 147 was added by openRoom and has to survive the reload too.
    EXPECT_TRUE(flag(1) && flag(78) && flag(147));
    EXPECT_EQ(roomStrip(), game::views::viewX(19));
    EXPECT_EQ(game->world->sceneName(), "keloroom1");
}

TEST_F(ReloadTest, ABrokenSceneFileLeavesTheSceneAsItWas) {
    // The temporary stream closes at the end of this statement, so the cut-off JSON is on disk
    // before the reload reads it.
    std::ofstream(scenes.path() / "prefabs" / "RoomViews.json") << "{\"objects\": [";
    EXPECT_THROW(app::reloadScene(*game->world, options), app::UsageError);
    // A frame is played after the refusal to show that the old scene still runs, not merely that
    // its values remain.
    game->frames(1);
    EXPECT_EQ(armchairX(), -200);
    EXPECT_TRUE(flag(1) && flag(78));
    EXPECT_EQ(roomStrip(), game::views::viewX(19));
}

}  // namespace
