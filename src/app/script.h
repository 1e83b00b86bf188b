#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace app {

// Scripts play in frames of 1/60 s: frame n runs at n/60 s of game time.
inline constexpr double kFrameLength = 1.0 / 60.0;

// One line of a headless script: "T verb arguments...". Its numbers are read
// once, with the line, by the rules the run plays them by.
struct ScriptEvent {
    double time = 0;
    std::string verb;               // tap, call, flag, key, background, foreground, slide, screenshot
    std::vector<std::string> args;  // as written; a path or file name is one, spaces and all
    float x = 0, y = 0;             // the canvas point of "tap X Y"
    float value = 0;                // the value of "slide"
    int flag = 0;                   // "flag N 0|1": the index, and whether it is set
    bool set = false;
    int line = 0;
};

// Reads and checks a script; throws UsageError naming the line of the first problem.
std::vector<ScriptEvent> readScript(const std::filesystem::path& file);
std::vector<ScriptEvent> parseScript(const std::string& text, const std::string& name);

}  // namespace app
