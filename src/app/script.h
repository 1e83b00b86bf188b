#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace app {

// One line of a headless script: "T verb arguments...".
struct ScriptEvent {
    double time = 0;
    std::string verb;  // tap, call, flag, key, background, foreground, slide, screenshot
    std::vector<std::string> args;
    int line = 0;
};

// Reads and checks a script; throws UsageError naming the line of the first problem.
std::vector<ScriptEvent> readScript(const std::filesystem::path& file);
std::vector<ScriptEvent> parseScript(const std::string& text, const std::string& name);

}  // namespace app
