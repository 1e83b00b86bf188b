#pragma once

#include <SDL.h>

#include "app/missed_tap_mark.h"
#include "app/options.h"
#include "app/session_recorder.h"
#include "engine/ref.h"
#include "engine/ui/slider.h"
#include "engine/world.h"

namespace app {

// Turns the window's SDL events into the game's input: clicks and touches
// become taps at canvas points (undoing the letterboxing), a press on a
// slider grabs it until released, Esc and AC_BACK are the back key of the
// next frame, and minimising or leaving the app pauses it. Each of these is
// told to the recorder, if there is one, as a script line. A tap that reaches
// nothing on the canvas leaves a fading ring there, drawn over the game by an
// overlay that the input adds to the world for as long as it lives.
class WindowInput {
public:
    enum class Action { None, Quit, ToggleFullScreen, Redraw, Reload, Screenshot };

    explicit WindowInput(engine::World& world, SessionRecorder* recorder = nullptr);
    ~WindowInput();
    WindowInput(const WindowInput&) = delete;
    WindowInput& operator=(const WindowInput&) = delete;
    // `width` x `height` is the window's size in the units of its mouse events.
    Action handle(const SDL_Event& event, int width, int height);
    bool minimised() const { return minimised_; }

private:
    void press(float x, float y, int width, int height);
    void drag(float x, int width, int height);
    void pause(bool paused);
    void record(const std::string& event);

    engine::World& world_;
    SessionRecorder* recorder_;
    MissedTapMark missed_;
    engine::Ref<engine::Slider> grabbed_;
    bool paused_ = false;
    bool minimised_ = false;
};

// Plays the game in a window until it is closed or the game quits. Returns
// the exit status.
int runWindow(const Options& options);

}  // namespace app
