#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/script.h"
#include "engine/world.h"

namespace app {

// Writes what drives a session (taps, keys, trips to the background, slides,
// screenshots, and the events of a script it plays) to a script file as it
// happens. Each line carries the time of the frame the event reaches the game
// in: frame n runs at n/60 s, written in whole milliseconds rounded down,
// which kelo --headless plays in that same frame.
class SessionRecorder {
public:
    // `startArgs` are the options the session started with, for the replay
    // command of the last line. Throws UsageError when the file cannot be written.
    SessionRecorder(const std::filesystem::path& file, const engine::World& world, std::vector<std::string> startArgs);

    // One event, as a script writes it after the time: "tap -120 300", "key back".
    void record(const std::string& event);
    void record(const ScriptEvent& played);
    // Ends the file with the session's length and how to replay it. Throws
    // std::runtime_error when the file could not be written whole.
    void finish();

private:
    std::filesystem::path file_;
    const engine::World& world_;
    std::vector<std::string> startArgs_;
    std::ofstream out_;
};

}  // namespace app
