#pragma once

#include <ostream>

#include "app/options.h"
#include "app/script.h"
#include "engine/world.h"

namespace engine {
class FieldContext;
}

namespace app {

// Plays the events of a script into a running world: the input ones before
// the frame they are due in, screenshots after it.
class ScriptPlayer {
public:
    ScriptPlayer(engine::World& world, platform::Log& log) : world_(world), log_(log) {}
    void before(const ScriptEvent& e);
    void after(const ScriptEvent& e);

private:
    void call(const std::string& text, engine::FieldContext& paths);

    engine::World& world_;
    platform::Log& log_;
};

// Runs the game on the virtual clock (1/60 s frames) with scripted input,
// printing the trace to `out` when asked. Returns the exit status.
int runHeadless(const Options& options, std::ostream& out);

}  // namespace app
