/*
 * Checks the order in which the engine calls the steps of its components, by comparing a journal
 * of strings with an exact expected list. Probe adds a line at each step, Switcher turns objects
 * on and off at chosen frames, and the fixture writes a scene file, loads it into a TestGame and
 * leaves the tests to advance it by frames or seconds. The journal is shared by the tests, so
 * SetUp empties it, and a test clears it again when earlier steps don't matter to its comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/registry.h"
#include "engine/world.h"
#include "platform/headless/headless_platform.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace {

// Global because the scene loader creates the probes from JSON, which leaves no place to hand them
// a list owned by the test.
std::vector<std::string> journal;

// Writes every step it receives into the journal, tagged with its object.
class Probe : public engine::Component {
    KELO_COMPONENT(Probe)
    engine::Ref<engine::GameObject> other;
    std::string tag() const { return gameObject().name(); }
    void Poke() { journal.push_back(tag() + ".Poke"); }
    // The frame number lets a test check when the call came and not only that it came.
    void Later() { journal.push_back(tag() + ".Later@" + std::to_string(world().frameCount())); }
    // With other unset, the dereference ends the operation between the two lines, so only
    // ".before" reaches the journal.
    void ThroughNothing() {
        journal.push_back(tag() + ".before");
        other->setActive(false);
        journal.push_back(tag() + ".after");
    }
    void ScheduleTwo() {
        // The later call is scheduled first, so a world that ran calls in the order of scheduling
        // would put Later before Poke and fail the test.
        invoke("Later", 0.5f);
        invoke("Poke", 0.25f);
    }

protected:
    void awake() override { journal.push_back(tag() + ".awake"); }
    void onEnable() override { journal.push_back(tag() + ".onEnable"); }
    void start() override { journal.push_back(tag() + ".start"); }
    void update() override { journal.push_back(tag() + ".update"); }
    void onDisable() override { journal.push_back(tag() + ".onDisable"); }
    void onDestroy() override { journal.push_back(tag() + ".onDestroy"); }
};

KELO_REGISTER(Probe) {
    KELO_FIELD(other);
    KELO_OP(Poke);
    KELO_OP(ThroughNothing);
    KELO_OP(ScheduleTwo);
    KELO_CALLBACK(Later);
}

// Switches its targets' objects off in one frame and on again in a later one.
class Switcher : public engine::Component {
    KELO_COMPONENT(Switcher)
    std::vector<engine::Ref<engine::GameObject>> targets;
    // Frames count from 0, so offAt 1 acts in the second frame. If both match the same frame,
    // switching on wins, because the value passed to setActive is frame == onAt.
    int offAt = 0, onAt = 0;

protected:
    void update() override {
        auto frame = static_cast<int>(world().frameCount());
        if (frame == offAt || frame == onAt)
            for (auto& t : targets) t->setActive(frame == onAt);
    }
};

KELO_REGISTER(Switcher) {
    KELO_FIELD(targets);
    KELO_FIELD(offAt);
    KELO_FIELD(onAt);
}

// Dereferences the lookup, so name must be an operation registered for Probe above.
const engine::OperationInfo& op(const char* name) { return *engine::Registry::instance().of<Probe>().operation(name); }

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    // Takes the inside of the "objects" array without its brackets, so a test can pass several
    // objects separated by commas. The file must exist before loadScene reads it, and a test can
    // load it again under the name "scene".
    void load(const std::string& objects) {
        scenes.write("scene.json", R"({"objects": [)" + objects + "]}");
        game = std::make_unique<testing_support::TestGame>(scenes.path());
        game->world->loadScene("scene");
    }
    Probe& probe(const std::string& path) { return *game->object(path).getComponent<Probe>(); }

    // Declared before game and so destroyed after it: the folder outlives the game that reads from
    // it.
    testing_support::TempDir scenes;
    std::unique_ptr<testing_support::TestGame> game;
};

TEST_F(LifecycleTest, StepsRunInOrderAndUpdatesOnlyWhileEnabledAndActive) {
    load(R"({"name": "A", "components": [{"type": "Probe"}]},
            {"name": "B", "active": false, "components": [{"type": "Probe"}]})");
    // B is inactive and gets no step at all, not even awake, while A's start waits for the first
    // frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"A.awake", "A.onEnable"}));
    game->frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"A.awake", "A.onEnable", "A.start", "A.update", "A.update"}));

    journal.clear();
    game->object("B").setActive(true);  // first activation wakes it
    probe("A").setEnabled(false);
    game->frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"B.awake", "B.onEnable", "A.onDisable", "B.start", "B.update"}));
}

// A frame steps through components in the order they were made, so a change
// made by one step reaches the later ones in the same frame, the earlier ones
// in the next.
TEST_F(LifecycleTest, AStepSwitchingOthersOnOrOffReachesThoseMadeAfterItInTheSameFrame) {
    load(R"({"name": "Early", "components": [{"type": "Probe"}]},
            {"name": "Switch", "components": [{"type": "Switcher", "targets": ["Early", "Late"], "offAt": 1, "onAt": 3}]},
            {"name": "Late", "components": [{"type": "Probe"}]})");
    // Runs frames 0 to 4, which takes in the switch off in frame 1 and the switch on in frame 3.
    game->frames(5);
    std::vector<std::string> steps;
    for (auto& line : journal)
        if (line.find("awake") == std::string::npos) steps.push_back(line);
    // In frame 1 Early has already updated when Switch turns both off, but Late has not and loses
    // its update. In frame 3 it is the other way round: Late still gets its turn, Early has to
    // wait for frame 4. Neither starts a second time.
    EXPECT_EQ(steps, (std::vector<std::string>{"Early.onEnable", "Late.onEnable",                           // loading
                                               "Early.start", "Late.start", "Early.update", "Late.update",  // frame 0
                                               "Early.update", "Early.onDisable", "Late.onDisable",         // frame 1
                                               "Early.onEnable", "Late.onEnable", "Late.update",            // frame 3
                                               "Early.update", "Late.update"}));                            // frame 4
}

TEST_F(LifecycleTest, DestroyedComponentIsGoneAtOnceAndReferencesReadNull) {
    load(R"({"name": "A", "components": [{"type": "Probe", "other": "B"}]},
            {"name": "B", "components": [{"type": "Probe"}]})");
    game->frame();
    engine::Ref<Probe> b = &probe("B");
    game->world->destroy(game->object("B"));
    // No frame has run since the destroy, so the reference must read null without waiting for one.
    EXPECT_FALSE(b);
    EXPECT_EQ(game->world->findPath("B"), nullptr);
    EXPECT_EQ(journal.back(), "B.onDestroy");
    journal.clear();
    game->frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"A.update"}));
}

TEST_F(LifecycleTest, MissingReferenceStopsTheOperationWhereItWasAndTheGameGoesOn) {
    load(R"({"name": "A", "components": [{"type": "Probe"}]})");
    game->frame();
    journal.clear();
    game->world->run(probe("A"), op("ThroughNothing"));
    game->frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"A.before", "A.update"}));
    // The stopped operation leaves a single line in the log, an error, and A.update above shows
    // that the next frame ran as usual.
    ASSERT_EQ(game->platform.log.lines().size(), 1u);
    EXPECT_TRUE(game->platform.log.lines()[0].error);
    EXPECT_NE(game->platform.log.lines()[0].text.find("Probe.ThroughNothing stopped"), std::string::npos);
}

TEST_F(LifecycleTest, DelayedCallsRunInTimeOrderAndDieWithTheirComponent) {
    load(R"({"name": "A", "components": [{"type": "Probe"}]},
            {"name": "B", "components": [{"type": "Probe"}]})");
    game->frame();
    game->world->run(probe("A"), op("ScheduleTwo"));
    game->world->run(probe("B"), op("ScheduleTwo"));
    journal.clear();
    // 0.3 s lies between the two delays, so B is destroyed with its Poke done and its Later still
    // waiting.
    game->runFor(0.3);
    game->world->destroy(probe("B"));
    game->runFor(1);
    std::vector<std::string> calls;
    for (auto& line : journal)
        if (line.find(".update") == std::string::npos) calls.push_back(line);
    // Poke at 0.25 s for both, Later at 0.5 s (frame 30) only for A.
    EXPECT_EQ(calls, (std::vector<std::string>{"A.Poke", "B.Poke", "B.onDisable", "B.onDestroy", "A.Later@30"}));
}

TEST_F(LifecycleTest, KeptObjectsSurviveASceneLoadAndTheRestIsDestroyed) {
    load(R"({"name": "Kept", "components": [{"type": "Probe"}]},
            {"name": "Local", "components": [{"type": "Probe"}]})");
    game->world->keepAcrossScenes(game->object("Kept"));
    game->frame();
    journal.clear();
    // Loads the same file again, so the world then holds the old Kept beside a new one of the same
    // name.
    game->world->loadScene("scene");
    EXPECT_NE(game->world->findPath("Kept"), nullptr);
    // The old Local went, a new Kept and Local came from the file.
    EXPECT_EQ(journal, (std::vector<std::string>{"Local.onDisable", "Local.onDestroy", "Kept.awake", "Kept.onEnable",
                                                 "Local.awake", "Local.onEnable"}));
}

}  // namespace
