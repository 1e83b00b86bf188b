/*
 * Runs the blinking, filling, turning and timed-removal effects in a small scene and checks them
 * against the game clock. The fixture's open() builds the scene with chosen settings, the tests
 * advance frames or run to a given time, and then read either the recorded picture switches or the
 * present state of an object. Frame length matters throughout: some effects follow the clock and
 * catch up after a delay, while the bar advances by frames. The last test looks at the real splash
 * scene.
 */
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "game/kelo_flag_manager.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace {

using testing_support::TempDir;
using testing_support::TestGame;

// One scene holding the display effects, with the indicator names they look for.
class DisplayEffectsTest : public ::testing::Test {
protected:
    // The settings are strings because they are pasted unchanged into the JSON as numbers. Another
    // call rewrites the scene and replaces the game, so time, trace and flags start afresh, and
    // references into the earlier game are no longer valid.
    void open(const std::string& blinkInterval = "1", const std::string& fill = "0", const std::string& delTime = "2") {
        dir.write("fx.json", R"({"objects": [
            {"name": "Flags", "components": [{"type": "keloFlagManager"}]},
            {"name": "BATT", "components": [{"type": "Image"}]},
            {"name": "on1", "components": [{"type": "Image"}]},
            {"name": "Bar", "components": [{"type": "Image", "fillAmount": )" +
                                 fill + R"(},
                                           {"type": "FillImageScript", "image": "Bar"}]},
            {"name": "Icon", "components": [{"type": "load_icon"}]},
            {"name": "NowLoading", "components": [{"type": "Image"}]},
            {"name": "Effects", "components": [{"type": "Tenmetsu", "interval": )" +
                                 blinkInterval + R"(},
                                               {"type": "NowNetwork"}, {"type": "nowload", "Del_time": )" +
                                 delTime + R"(}]} ]})");
        game = std::make_unique<TestGame>(dir.path());
        game->world->loadScene("fx");
    }
    // The times at which the picture of that object was switched, in order.
    std::vector<double> blinks(const std::string& object) {
        std::vector<double> out;
        for (auto& e : game->trace.events)
            if (e.kind == "image" && e.details.rfind(object + " ", 0) == 0) out.push_back(e.time);
        return out;
    }
    engine::Image& image(const char* path) { return *game->object(path).getComponent<engine::Image>(); }
    TempDir dir;
    std::unique_ptr<TestGame> game;
};

TEST_F(DisplayEffectsTest, BattBlinksOncePerIntervalSoAPeriodIsTwoIntervals) {
    for (auto [interval, seconds] : {std::pair{"1", 1.0}, std::pair{"0.5", 0.5}}) {
        SCOPED_TRACE(interval);
        open(interval);
        game->runUntil(6.05);
        std::vector<double> times = blinks("BATT");
        ASSERT_GE(times.size(), 6u);
        // A blink can only happen on a frame, so each gap may be off by up to one and a half
        // frames of 1/60 s.
        for (std::size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], seconds, 1.5 / 60);
        // The picture starts enabled and each switch toggles it: after an even number it is on
        // again, after an odd number off.
        EXPECT_TRUE(image("BATT").enabled() == (times.size() % 2 == 0));
    }
}

TEST_F(DisplayEffectsTest, AfterALongFrameBattBlinksOnceAFrameUntilItHasCaughtUpThenKeepsTheClock) {
    open();
    game->frames(2);  // started at 0, first blink in the first frame with a length
    // Passes the blinks due at 1, 2 and 3 s in a single step. The long frame makes one of them,
    // which leaves two for the counted frames.
    game->world->frame(3.5f);
    std::vector<int> perFrame;
    for (int i = 0; i < 4; ++i) {
        std::size_t before = blinks("BATT").size();
        game->frame();
        perFrame.push_back(static_cast<int>(blinks("BATT").size() - before));
    }
    EXPECT_EQ(perFrame, (std::vector<int>{1, 1, 0, 0})) << "due at 1, 2 and 3: one in the long frame, two after";
    // The next blink is due at 4 s. Had the catching up restarted the interval, it would come at
    // another time.
    game->runUntil(4.1);
    EXPECT_NEAR(blinks("BATT").back(), 4.0, 1.5 / 60) << "still on the whole seconds of the clock";
}

TEST_F(DisplayEffectsTest, NetworkIndicatorWaitsForFlag0ThenCatchesUpOnceAFrame) {
    open();
    game->runUntil(5);
    EXPECT_TRUE(blinks("on1").empty());
    EXPECT_TRUE(image("on1").enabled());

    // Set at 5 s, when six blinks are already due. The two due at 6 and 7 s bring the total to 8
    // by 7.05 s.
    game::keloFlagManager::Instance().flags[0] = true;
    game->frames(6);
    EXPECT_EQ(blinks("on1").size(), 6u) << "due at 0, 1, 2, 3, 4 and 5: one a frame";
    game->runUntil(7.05);
    EXPECT_EQ(blinks("on1").size(), 8u);
}

TEST_F(DisplayEffectsTest, BarFillsBy0003AFrameAndIsFullFromTheFrameItReaches095) {
    open();
    // 316 steps of 0.003 give 0.948, just under the limit; the next gives 0.951, and the bar jumps
    // to 1.
    game->frames(316);
    EXPECT_LT(image("Bar").fillAmount(), 0.95f);
    EXPECT_GT(image("Bar").fillAmount(), 0.94f);
    game->frame();
    EXPECT_EQ(image("Bar").fillAmount(), 1.0f);
    game->frames(10);
    EXPECT_EQ(image("Bar").fillAmount(), 1.0f);
}

TEST_F(DisplayEffectsTest, BarStartedOutsideZeroToOneIsKeptWithinIt) {
    // A start of -0.5 counts as 0 and gains one step, giving 0.003; 1.7 is already past the limit
    // and becomes 1.
    for (auto [start, afterOneFrame] : {std::pair{"-0.5", 0.003f}, std::pair{"1.7", 1.0f}}) {
        SCOPED_TRACE(start);
        open("1", start);
        game->frame();
        EXPECT_FLOAT_EQ(image("Bar").fillAmount(), afterOneFrame);
    }
}

TEST_F(DisplayEffectsTest, IconTurns160DegreesIn2sAtAnyFrameRate) {
    // Both pairs add up to 2 s, 120 frames of 1/60 s and 50 of 1/25 s, so the same angle shows
    // that the turn depends on time and not on the number of frames. That is 80 degrees a second.
    for (auto [frames, length] : {std::pair{120, 1.0f / 60}, std::pair{50, 1.0f / 25}}) {
        SCOPED_TRACE(frames);
        open();
        // Uses up the first frame with no length, so that the loop alone supplies the 2 s.
        game->world->frame(0);
        for (int i = 0; i < frames; ++i) game->world->frame(length);
        EXPECT_NEAR(game->object("Icon").rotation(), 160.0f, 1e-3f);
    }
}

TEST_F(DisplayEffectsTest, LoadingPictureGoesInTheFirstFrameAfterItsTime) {
    open();
    // The two times lie close on either side of the default Del_time of 2 s.
    game->runUntil(1.99);
    EXPECT_TRUE(game->object("NowLoading").activeSelf());
    game->runUntil(2.02);
    EXPECT_FALSE(game->object("NowLoading").activeSelf());

    open("1", "0", "0");
    game->frame();  // the first frame has no length: nothing has passed yet
    EXPECT_TRUE(game->object("NowLoading").activeSelf());
    game->frame();
    EXPECT_FALSE(game->object("NowLoading").activeSelf());
}

TEST(LoadingScreenTest, TheSplashShowsTheLoadingPictureTurningIconAndFillingBarThenRemovesThePicture) {
    TestGame game;
    game.world->loadScene("splash");
    game.runUntil(1);
    EXPECT_TRUE(game.object("Canvas/NowLoading").activeSelf());
    EXPECT_GT(game.object("Canvas/NowLoading/Icon").rotation(), 70.0f);
    EXPECT_GT(game.object("Canvas/NowLoading/Bar").getComponent<engine::Image>()->fillAmount(), 0.25f);
    game.runUntil(3.6);
    EXPECT_FALSE(game.object("Canvas/NowLoading").activeSelf());
}

}  // namespace
