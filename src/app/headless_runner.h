#pragma once

#include <ostream>

#include "app/options.h"
#include "app/script.h"
#include "app/session_recorder.h"
#include "engine/world.h"

namespace engine {
class FieldContext;
}

namespace platform::sim {
class DesktopServices;
}

namespace app {

// Plays the events of a script into a running world, each told to the
// recorder if there is one: the input ones before the frame they are due in,
// screenshots after it.
class ScriptPlayer {
public:
    ScriptPlayer(engine::World& world, platform::Log& log, std::vector<ScriptEvent> script,
                 SessionRecorder* recorder = nullptr)
        : world_(world), log_(log), script_(std::move(script)), recorder_(recorder) {}
    // Before the frame at `time`: the events of the script due by then.
    void beforeFrame(double time);
    // One more event for the next frame, as if the script held it.
    void play(const ScriptEvent& e);
    // After the frame: the screenshots of its events.
    void afterFrame();

private:
    void before(const ScriptEvent& e);
    void after(const ScriptEvent& e);
    void call(const std::string& text, engine::FieldContext& paths);

    engine::World& world_;
    platform::Log& log_;
    std::vector<ScriptEvent> script_;
    std::size_t next_ = 0;
    std::vector<ScriptEvent> played_;  // in the frame about to run
    SessionRecorder* recorder_;
};

// One frame of the game at the time of its number: the script's events due
// by then, the simulated services, the frame, its screenshots. Window and
// headless runs alike step by this, so that one replays the other.
void runFrame(engine::World& world, ScriptPlayer& player, platform::sim::DesktopServices& sim);

// Runs the game on the virtual clock (1/60 s frames) with scripted input,
// printing the trace to `out` when asked. Returns the exit status.
int runHeadless(const Options& options, std::ostream& out);

}  // namespace app
