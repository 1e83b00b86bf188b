// The window's events as the game sees them, without opening a window.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "app/window_runner.h"
#include "engine/registry.h"
#include "engine/ui/slider.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace {

// The world creates the probe from the scene file, so it reports through this list and not through
// a member of the test. The fixture's constructor clears it, as it outlives each test.
std::vector<std::string> pauses;

// Notes every pause and resume it is told of.
class PauseProbe : public engine::Component {
    KELO_COMPONENT(PauseProbe)

protected:
    void onApplicationPause(bool paused) override { pauses.push_back(paused ? "pause" : "resume"); }
};

// The probe offers no operations, so the body is empty, but it still has to be registered for the
// scene below to name it as a component type.
KELO_REGISTER(PauseProbe) {}

// A 1000 x 1000 window shows the 1080 x 1920 canvas 562.5 pixels wide, with
// black bars of 218.75 pixels on either side.
constexpr int kSide = 1000;
// Height is the tighter fit: 1000 / 1920 is about 0.52, against 0.93 for the width, and the
// smaller scale applies to both directions.
constexpr float kScale = 1000.0f / 1920.0f;
// The canvas has its origin in the centre, which is pixel 500, so x = -270 comes out at about 359.
float pixelX(float canvasX) { return 500 + canvasX * kScale; }
// Canvas y grows upwards and window y downwards, hence the minus: y = 400 is pixel 292, above the
// middle.
float pixelY(float canvasY) { return 500 - canvasY * kScale; }

// Feeds hand-made SDL events to WindowInput and reads the outcome from the world and from the
// music the test platform recorded. The two buttons start different clips, so the clip tells which
// one was hit.
class WindowInputTest : public ::testing::Test {
protected:
    WindowInputTest() {
        pauses.clear();
        scenes.write("scene.json", R"({"objects": [
            {"name": "Left", "position": [-270, 400], "size": [500, 300], "components": [
                {"type": "Image"}, {"type": "Button", "onClick": ["LeftMusic/MusicPlayer.Play"]}]},
            {"name": "Right", "position": [270, 400], "size": [500, 300], "components": [
                {"type": "Image"}, {"type": "Button", "onClick": ["RightMusic/MusicPlayer.Play"]}]},
            {"name": "Volume", "position": [0, -400], "size": [800, 100], "components": [{"type": "Slider"}]},
            {"name": "LeftMusic", "components": [{"type": "MusicPlayer", "clip": "left.ogg"}]},
            {"name": "RightMusic", "components": [{"type": "MusicPlayer", "clip": "right.ogg"}]},
            {"name": "Probe", "components": [{"type": "PauseProbe"}]}]})");
        game.world->loadScene("scene");
        // One frame runs before the first event, so the tests begin with a scene that is already
        // up.
        game.frame();
    }
    // Drops the action that handle() returns; the test of quit and full screen calls handle()
    // itself to see it.
    void send(SDL_Event e) { input.handle(e, kSide, kSide); }
    // Pixels are whole numbers in SDL's mouse events, so the point is cut down to one, up to two
    // canvas units off. The zeroed event leaves the mouse id at 0, an ordinary mouse.
    SDL_Event click(float x, float y) {
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(x);
        e.button.y = static_cast<int>(y);
        return e;
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, so the pixel is divided
    // by the window's side.
    SDL_Event finger(Uint32 type, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.x = x / kSide;
        e.tfinger.y = y / kSide;
        return e;
    }
    SDL_Event key(SDL_Keycode code, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = code;
        e.key.repeat = repeat;
        return e;
    }
    SDL_Event window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }
    std::vector<std::string> played() {
        std::vector<std::string> clips;
        for (auto& m : game.platform.audio.music)
            if (m.what == "play") clips.push_back(m.clip);
        return clips;
    }

    // The order of these members matters: the game is built on the folder's path and the input on
    // the game's world, and they are destroyed in reverse.
    testing_support::TempDir scenes;
    testing_support::TestGame game{scenes.path()};
    app::WindowInput input{*game.world};
};

TEST_F(WindowInputTest, ClicksAndTouchesHitTheButtonUnderThemThroughTheLetterbox) {
    send(click(pixelX(-270), pixelY(400)));
    game.frame();
    send(finger(SDL_FINGERDOWN, pixelX(270), pixelY(400)));
    game.frame();
    // Right of the right button's edge (x = 520) but still on the canvas; then on the bar.
    send(click(pixelX(530), pixelY(400)));
    // Pixel 100 lies inside the left bar, which ends at 218.75.
    send(click(100, pixelY(400)));
    game.frame();
    EXPECT_EQ(played(), (std::vector<std::string>{"left.ogg", "right.ogg"}));
}

// A click that reaches no button leaves a ring that fades within its time;
// one on a button, or on a black bar, leaves none.
TEST_F(WindowInputTest, ATapThatReachesNothingLeavesAFadingRingThere) {
    auto ringItems = [&] { return game.world->displayList().overlays.size(); };
    send(click(pixelX(-270), pixelY(400)));  // the left button
    send(click(100, pixelY(0)));             // the bar
    game.frame();
    EXPECT_EQ(ringItems(), 0u);

    send(click(pixelX(0), pixelY(-800)));  // bare canvas
    game.frame();
    // Stops the test if nothing was drawn, which also keeps the average below from dividing by
    // zero.
    ASSERT_GT(ringItems(), 0u);
    float sum = 0, n = 0;
    for (auto& item : game.world->displayList().overlays) {
        auto& stroke = std::get<platform::ImageDraw>(item);
        sum += stroke.y;
        ++n;
    }
    // The ring's strokes lie evenly around its centre, so their average is the centre. The
    // tolerance covers the whole pixel: -800 becomes pixel 916, which is -798.7 on the canvas.
    EXPECT_NEAR(sum / n, -800, 2);  // centred where the click was

    // At 60 frames a second this is the mark's whole lifetime and one frame more.
    game.frames(static_cast<int>(app::MissedTapMark::kSeconds * 60) + 1);
    EXPECT_EQ(ringItems(), 0u);
}

TEST_F(WindowInputTest, AMouseCopyOfATouchDoesNotTapTwice) {
    send(finger(SDL_FINGERDOWN, pixelX(-270), pixelY(400)));
    SDL_Event copy = click(pixelX(-270), pixelY(400));
    // SDL puts this id on mouse events it makes up from touches, and it is all that tells the copy
    // from a real click at the same spot.
    copy.button.which = SDL_TOUCH_MOUSEID;
    send(copy);
    game.frame();
    EXPECT_EQ(played().size(), 1u);
}

TEST_F(WindowInputTest, PressingAndDraggingMovesTheSliderUntilReleased) {
    auto& slider = *game.object("Volume").getComponent<engine::Slider>();
    send(click(pixelX(-200), pixelY(-400)));  // a quarter along the bar
    EXPECT_NEAR(slider.value(), 0.25f, 0.01f);

    SDL_Event drag{};
    drag.type = SDL_MOUSEMOTION;
    // A motion event carries the buttons held during it, here the left one.
    drag.motion.state = SDL_BUTTON_LMASK;
    drag.motion.x = static_cast<int>(pixelX(300));
    drag.motion.y = static_cast<int>(pixelY(-400));
    send(drag);
    // The bar runs from -400 to 400, so x = 300 is 700 / 800 = 0.875 along it. No frame has run:
    // the value changes as the event is handled.
    EXPECT_NEAR(slider.value(), 0.875f, 0.01f);

    SDL_Event up{};
    up.type = SDL_MOUSEBUTTONUP;
    up.button.button = SDL_BUTTON_LEFT;
    send(up);
    drag.motion.x = static_cast<int>(pixelX(-400));
    // The event still claims the left button is held, so the slider stays put because of the
    // release before it. Otherwise x = -400 would pull it to 0.
    send(drag);
    EXPECT_NEAR(slider.value(), 0.875f, 0.01f);
    EXPECT_TRUE(played().empty());
}

TEST_F(WindowInputTest, TheBackKeyIsDownForTheNextFrameOnlyAndRepeatsAreIgnored) {
    send(key(SDLK_ESCAPE));
    EXPECT_TRUE(game.world->backKeyDown());
    game.frame();
    EXPECT_FALSE(game.world->backKeyDown());
    // Sent after the frame that cleared the key, so a repeat taken for a new press would show up
    // here.
    send(key(SDLK_ESCAPE, true));
    EXPECT_FALSE(game.world->backKeyDown());
    // Android's back button arrives as this key code and has to act like Escape.
    send(key(SDLK_AC_BACK));
    EXPECT_TRUE(game.world->backKeyDown());
}

TEST_F(WindowInputTest, MinimisingOrLeavingTheAppPausesItOnceAndF9GoesThereAndBack) {
    send(window(SDL_WINDOWEVENT_MINIMIZED));
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    send(background);  // the same trip, told twice
    EXPECT_TRUE(input.minimised());
    send(window(SDL_WINDOWEVENT_RESTORED));
    EXPECT_FALSE(input.minimised());
    send(key(SDLK_F9));
    // The first pair comes from the minimised trip, whose second notice added nothing, and the
    // other pair from the single press of F9.
    EXPECT_EQ(pauses, (std::vector<std::string>{"pause", "resume", "pause", "resume"}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(input.handle(quit, kSide, kSide), app::WindowInput::Action::Quit);
    EXPECT_EQ(input.handle(key(SDLK_F11), kSide, kSide), app::WindowInput::Action::ToggleFullScreen);
}

}  // namespace
