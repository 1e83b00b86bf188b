// Slides, the fading scene loader and routines: what moves over frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/registry.h"
#include "engine/routine.h"
#include "engine/scene_fader.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace {

// Notes the order of draw and present, and keeps the fade of the last drawn list for a test to
// read after the frame. Given a log, it writes among the lines of a routine, so one comparison
// covers the order of both; otherwise it writes to its own list.
class RecordingRenderer final : public platform::Renderer {
public:
    explicit RecordingRenderer(std::vector<std::string>* log = nullptr) : events(log ? log : &own) {}
    void draw(const platform::DisplayList& list) override {
        events->push_back("draw");
        lastFade = list.fade;
    }
    void present() override { events->push_back("present"); }
    std::vector<std::string> own;
    std::vector<std::string>* events;
    float lastFade = 0;
};

// Snapper comes from a scene file and finds the log through this pointer. It must point to a list
// before Snap runs, and the tests set it back to null before their local list is gone.
std::vector<std::string>* routineLog = nullptr;

class Snapper : public engine::Component {
    KELO_COMPONENT(Snapper)
    void Snap() { startRoutine(take()); }

private:
    // A coroutine: each co_await gives control back to the engine, and the line pushed after it
    // marks when the routine went on.
    engine::Routine take() {
        routineLog->push_back("routine started");
        co_await engine::WaitForEndOfFrame{};
        routineLog->push_back("routine at end of frame");
        co_await engine::WaitForSeconds{0.5f};
        routineLog->push_back("routine after 0.5 s");
    }
};

KELO_REGISTER(Snapper) { KELO_OP(Snap); }

// Both scenes bring the Fader prefab, so going from one to two creates a second fader. The
// constructor writes the files before loading and then runs one frame, so the tests begin with a
// scene that is already running.
struct Fixture {
    Fixture() {
        dir.write("prefabs/Fader.json",
                  R"({"objects": [ {"name": "Fader", "components": [{"type": "SceneFader"}]} ]})");
        dir.write("one.json",
                  R"({"objects": [ {"prefab": "Fader"}, {"name": "Thing", "components": [{"type": "Snapper"}]} ]})");
        dir.write("two.json", R"({"objects": [ {"prefab": "Fader"}, {"name": "Other"} ]})");
        game = std::make_unique<testing_support::TestGame>(dir.path());
        game->world->loadScene("one");
        game->frame();
    }
    testing_support::TempDir dir;
    std::unique_ptr<testing_support::TestGame> game;
};

// Ease-out quad: fast at first (three quarters of the way at half time), settling at the target.
TEST(TweenTest, SlideEasesOutAndReachesItsTargetExactly) {
    Fixture f;
    auto& thing = f.game->object("Thing");
    thing.setLocalPosition({20, 5, 0});
    f.game->world->tweens().moveLocal(thing, {-60, 5, 0}, 0.8f);
    // Each entry runs a further 0.2 s of the 0.8 s slide over 80 units. At a quarter of the time
    // the eased share is 1 - 0.75 * 0.75 = 0.4375, so x = 20 - 35 = -15; at half it is 0.75,
    // giving -40, and at three quarters 0.9375, giving -55.
    for (auto [seconds, x] : {std::pair{0.2, -15.0f}, {0.2, -40.0f}, {0.2, -55.0f}}) {
        f.game->runFor(seconds);
        EXPECT_NEAR(thing.localPosition().x, x, 0.01) << "at " << f.game->world->preciseTime();
        EXPECT_EQ(thing.localPosition().y, 5);
    }
    // Goes a little past the end, to 0.85 s. The target is compared exactly because the last step
    // must land on it, with no rounding left over from the easing.
    f.game->runFor(0.25);
    EXPECT_EQ(thing.localPosition(), (engine::Vec3{-60, 5, 0}));
    EXPECT_FALSE(f.game->world->tweens().isMoving(thing));
}

TEST(TweenTest, ANewSlideReplacesTheRunningOneAndZeroPlacesAtOnce) {
    Fixture f;
    auto& thing = f.game->object("Thing");
    f.game->world->tweens().moveLocal(thing, {100, 0, 0}, 1.0f);
    f.game->runFor(0.2);
    // Besides placing the object, this has to drop the running slide, which would otherwise pull
    // it towards 100 during the second that follows.
    f.game->world->tweens().moveLocal(thing, {-50, 0, 0}, 0);
    EXPECT_EQ(thing.localPosition(), (engine::Vec3{-50, 0, 0}));
    f.game->runFor(1);
    EXPECT_EQ(thing.localPosition(), (engine::Vec3{-50, 0, 0})) << "the first slide must not come back";
}

TEST(SceneFaderTest, ZeroFadeSwitchesInTheNextFrame) {
    Fixture f;
    engine::SceneFader::Instance().LoadScene("two", 0);
    // LoadScene only leaves a request; the scene stays until frames run.
    EXPECT_EQ(f.game->world->sceneName(), "one");
    f.game->frame();  // the request is seen at the end of this frame
    f.game->frame();
    EXPECT_EQ(f.game->world->sceneName(), "two");
}

TEST(SceneFaderTest, FadesOutSwitchesAndFadesInOverTheGivenTime) {
    Fixture f;
    RecordingRenderer renderer;
    f.game->world->services().renderer = &renderer;
    double asked = f.game->world->preciseTime();
    engine::SceneFader::Instance().LoadScene("two", 1);
    f.game->runFor(0.5);
    // Halfway through a fade-out of 1 s. The tolerance of 0.02 is just over one frame at 60 frames
    // a second.
    EXPECT_NEAR(renderer.lastFade, 0.5, 0.02);
    EXPECT_EQ(f.game->world->sceneName(), "one");
    while (f.game->world->sceneName() == "one") f.game->frame();
    EXPECT_NEAR(f.game->world->preciseTime() - asked, 1.0, 1.5 / 60);
    // The last frame drawn before the switch was fully covered, so the change of scene is not
    // seen.
    EXPECT_FLOAT_EQ(renderer.lastFade, 1.0f);
    // The fade-in takes the same 1 s, with 0.05 s to spare.
    f.game->runFor(1.05);
    EXPECT_FLOAT_EQ(renderer.lastFade, 0.0f);
    // One loader for the whole game: the copy that came with scene two went.
    int faders = 0;
    for (auto& root : f.game->world->roots()) faders += root->getComponent<engine::SceneFader>() != nullptr;
    EXPECT_EQ(faders, 1);
}

TEST(SceneFaderTest, ARequestDuringTheFadeOutIsIgnored) {
    Fixture f;
    engine::SceneFader::Instance().LoadScene("two", 1);
    f.game->runFor(0.5);
    // With a fade of 0 this request would switch at once if it were taken, so ending in "two"
    // shows that the first one stood.
    engine::SceneFader::Instance().LoadScene("one", 0);
    f.game->runFor(1);
    EXPECT_EQ(f.game->world->sceneName(), "two");
}

TEST(RoutineTest, WaitsForTheEndOfTheDrawnFrameThenForSeconds) {
    std::vector<std::string> log;
    routineLog = &log;
    Fixture f;
    RecordingRenderer renderer(&log);
    f.game->world->services().renderer = &renderer;
    auto& snapper = *f.game->object("Thing").getComponent<Snapper>();
    f.game->world->call({&snapper, engine::Registry::instance().of<Snapper>().operation("Snap"), {}});
    f.game->frame();
    // Started by the called operation, resumed after drawing and before presenting.
    EXPECT_EQ(log, (std::vector<std::string>{"routine started", "draw", "routine at end of frame", "present"}));
    // Without a renderer the following frames add no draw or present lines, so the log grows only
    // when the routine goes on.
    f.game->world->services().renderer = nullptr;
    // The half second counts from the end of the first frame: 0.45 s is too short, and 0.06 s more
    // passes it.
    f.game->runFor(0.45);
    EXPECT_EQ(log.size(), 4u) << ::testing::PrintToString(log);
    f.game->runFor(0.06);
    EXPECT_EQ(log.back(), "routine after 0.5 s");
    routineLog = nullptr;
}

TEST(RoutineTest, IsDroppedWithItsComponent) {
    std::vector<std::string> log;
    routineLog = &log;
    Fixture f;
    auto& snapper = *f.game->object("Thing").getComponent<Snapper>();
    f.game->world->call({&snapper, engine::Registry::instance().of<Snapper>().operation("Snap"), {}});
    f.game->frame();
    // Destroyed during the half-second wait, so the last line of the routine must not appear
    // however long the game runs.
    f.game->world->destroy(snapper);
    f.game->runFor(1);
    EXPECT_EQ(log, (std::vector<std::string>{"routine started", "routine at end of frame"}));
    routineLog = nullptr;
}

}  // namespace
