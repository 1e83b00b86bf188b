#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/room_state.h"
#include "platform/sim/sim_settings.h"

namespace app {

enum class Mode { Play, Headless, Check, Shots, Solve, Help, Version };

struct Options {
    Mode mode = Mode::Play;
    double seconds = 10;
    bool secondsGiven = false;
    std::filesystem::path script;
    bool trace = false;
    std::filesystem::path dataDir;    // empty: the user's data folder
    std::filesystem::path scenesDir;  // empty: the built-in content
    std::filesystem::path assetsDir;  // empty: the pictures and sounds made with this build
    std::string lang;                 // empty: the system's
    std::string platform = "desktop";
    bool platformGiven = false;       // otherwise the window asks SDL
    std::string startScene = "boot";  // the first scene; others for testing a scene directly
    std::filesystem::path shotsDir;   // kelo shots: where the pictures go
    // --flags and --view: the room opens in this state (kelo shots: the flags on top of a new game).
    std::optional<RoomState> room;
    std::filesystem::path record;  // empty: the session is not recorded
    // The options given that decide how the session starts, for a recording's replay command.
    std::vector<std::string> startArgs;
    std::optional<std::size_t> pictureMemory;  // bytes of pictures kept; none: the painter's own budget
    // The simulated ad networks and consent form that stand in for the phone's.
    platform::sim::AdNetworkSettings ads;
    platform::sim::ConsentRegion consent = platform::sim::ConsentRegion::NotRequired;
    // kelo solve: the room scene is startScene (keloroom1 unless --scene says otherwise).
    std::filesystem::path walkthroughDir;  // empty: no walk-throughs written
    std::size_t maxStates = 2'000'000;
    bool json = false;
};

// A command line that cannot be run; the message is one sentence for stderr.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

Options parseOptions(const std::vector<std::string>& args);
std::string helpText();
// Where the pictures and sounds are: --assets, or those made with this build.
std::filesystem::path assetsFolder(const Options& options);

}  // namespace app
