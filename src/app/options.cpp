/*
 * Turns the arguments into an Options value in one pass from left to right, and throws a
 * UsageError at the first one that does not fit. The first argument may choose a subcommand, and
 * that mode then decides which branch of the option chain an argument can reach. Options with a
 * value take it through a shared lambda that also moves the loop on. Conditions that involve
 * several options are tested after the loop, so their order on the command line does not matter.
 */
#include "app/options.h"

#include <algorithm>
#include <charconv>

#include "app/game_files.h"
#include "app/numbers.h"
#include "game/views.h"
#include "platform/device.h"

namespace app {

namespace {

// Wraps the shared rule for seconds, adding only the message that names the option.
double secondsOption(const std::string& text) {
    double seconds = 0;
    if (!parseSeconds(text, seconds))
        throw UsageError("--seconds needs a number of " + secondsRange() + ", not \"" + text + "\".");
    return seconds;
}

// The options a replay of a recorded session needs to start as it did.
bool shapesTheStart(const std::string& option) {
    // Each of these takes a value, and parseOptions() relies on that when it copies the option
    // together with the argument after it.
    for (const char* o : {"--scenes", "--scene", "--flags", "--view", "--lang", "--platform", "--ads", "--consent"})
        if (option == o) return true;
    return false;
}

// "78,82,...": flags of the store, 0 to 255.
std::vector<int> parseFlags(const std::string& text) {
    std::vector<int> flags;
    // The <= lets a last, empty piece be seen, so "78," and an empty text are refused instead of
    // passing silently. For "78,82" the pieces start at 0 and 3, and the next start, 6, ends the
    // loop.
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t end = std::min(text.find(',', start), text.size());
        int flag = -1;
        auto r = std::from_chars(text.data() + start, text.data() + end, flag);
        // The piece must be used up to its end, so "78 ,82" is refused for the space. Repeated
        // numbers are kept as they come.
        if (r.ec != std::errc() || r.ptr != text.data() + end || flag < 0 || flag > 255)
            throw UsageError("--flags needs flag numbers 0 to 255 separated by commas, not \"" + text + "\".");
        flags.push_back(flag);
        start = end + 1;
    }
    return flags;
}

// Creates the room state on first use, so --flags and --view fill the same one in either order,
// and its presence tells that one of them was given.
RoomState& room(Options& o) {
    if (!o.room) o.room.emplace();
    return *o.room;
}

std::size_t parseMegabytes(const std::string& text) {
    std::size_t value = 0;
    auto end = text.data() + text.size();
    auto r = std::from_chars(text.data(), end, value);
    // The upper limit of 1048576 megabytes keeps the shift below within a 64-bit size. A minus
    // sign is refused by from_chars, as the type is unsigned.
    if (text.empty() || r.ec != std::errc() || r.ptr != end || value == 0 || value > (std::size_t{1} << 20))
        throw UsageError("--picture-memory needs a whole number of megabytes from 1 up, not \"" + text + "\".");
    // From megabytes to bytes: 32 becomes 33554432.
    return value << 20;
}

// The options of kelo solve, after --scenes.
template <class Value>
void parseSolveOption(Options& o, const std::string& a, Value&& value) {
    // value is the lambda of parseOptions(), so calling it also steps the loop there past the
    // value; an option without one, such as --json, must not call it.
    if (a == "--scene") o.startScene = value(a);
    else if (a == "--walkthrough-dir") o.walkthroughDir = value(a);
    else if (a == "--json") o.json = true;
    else if (a == "--max-states") {
        std::string text = value(a);
        std::size_t n = 0;
        auto end = text.data() + text.size();
        auto r = std::from_chars(text.data(), end, n);
        // Zero is refused along with text that is not a number or is too large for the type.
        if (text.empty() || r.ec != std::errc() || r.ptr != end || n == 0)
            throw UsageError("--max-states needs a whole number above 0, not \"" + text + "\".");
        o.maxStates = n;
    } else {
        throw UsageError(
            "kelo solve takes --scenes DIR, --scene NAME, --walkthrough-dir DIR, --max-states N and "
            "--json, not \"" +
            a + "\".");
    }
}

}  // namespace

Options parseOptions(const std::vector<std::string>& args) {
    Options o;
    std::size_t i = 0;
    // A subcommand is recognised only as the very first argument; "--trace check" ends in the
    // unknown option error. i is set to the first argument still to be read.
    if (!args.empty() && args[0] == "check") {
        o.mode = Mode::Check;
        i = 1;
    } else if (!args.empty() && args[0] == "shots") {
        // A leading dash is taken for an option put where the folder belongs; a folder with such a
        // name can be given as "./-name".
        if (args.size() < 2 || args[1].starts_with("-"))
            throw UsageError("kelo shots needs the folder to write the pictures in.");
        o.mode = Mode::Shots;
        o.shotsDir = args[1];
        i = 2;
    } else if (!args.empty() && args[0] == "solve") {
        o.mode = Mode::Solve;
        // Only a default, which --scene replaces.
        o.startScene = "keloroom1";
        i = 1;
    }
    // Moves i onto the value, and the loop's own step then passes it. The next argument is taken
    // whatever it looks like, even with a leading dash.
    auto value = [&](const std::string& flag) -> std::string {
        if (i + 1 >= args.size()) throw UsageError(flag + " needs a value.");
        return args[++i];
    };
    for (; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Copied before the value is read, while i still points at the option: "--lang ja --trace"
        // adds "--lang" and "ja". If the value is missing, min() keeps the copy inside the
        // arguments, and value() throws afterwards.
        if (shapesTheStart(a))
            o.startArgs.insert(o.startArgs.end(), args.begin() + static_cast<std::ptrdiff_t>(i),
                               args.begin() + static_cast<std::ptrdiff_t>(std::min(i + 2, args.size())));
        // The order of this chain matters. The first four options work in every mode; the tests of
        // check, shots and solve come next and refuse what those commands do not take, so the
        // general options below are not reached by mistake. For shots, --lang is let through to
        // the general branch.
        if (a == "--help" || a == "-h") o.mode = Mode::Help;
        else if (a == "--version") o.mode = Mode::Version;
        else if (a == "--scenes") o.scenesDir = value(a);
        else if (a == "--assets") o.assetsDir = value(a);
        else if (o.mode == Mode::Check)
            throw UsageError("kelo check takes only --scenes DIR and --assets DIR, not \"" + a + "\".");
        else if (o.mode == Mode::Shots && a == "--flags") room(o).flags = parseFlags(value(a));
        else if (o.mode == Mode::Shots && a != "--lang")
            throw UsageError(
                "kelo shots takes only --flags N,N,..., --scenes DIR, --assets DIR and --lang CODE, not \"" + a +
                "\".");
        else if (o.mode == Mode::Solve) parseSolveOption(o, a, value);
        else if (a == "--flags") room(o).flags = parseFlags(value(a));
        else if (a == "--view") {
            std::string text = value(a);
            // Written straight into the room state, which parseWhole() leaves unchanged when it
            // refuses the text.
            if (!parseWhole(text, 1, game::views::kViews, room(o).view))
                throw UsageError("--view needs a view number from 1 to 210, not \"" + text + "\".");
        } else if (a == "--record") o.record = value(a);
        else if (a == "--headless") o.mode = Mode::Headless;
        else if (a == "--seconds") {
            o.seconds = secondsOption(value(a));
            // Tells a given value apart from the default, even when the two are equal.
            o.secondsGiven = true;
        } else if (a == "--script") o.script = value(a);
        else if (a == "--trace") o.trace = true;
        else if (a == "--data-dir") o.dataDir = value(a);
        else if (a == "--lang") o.lang = value(a);
        else if (a == "--scene") o.startScene = value(a);
        else if (a == "--picture-memory") o.pictureMemory = parseMegabytes(value(a));
        else if (a == "--platform") {
            o.platform = value(a);
            o.platformGiven = true;
            // Needed only to test the name; the options keep the text, which is parsed again when
            // the run starts.
            platform::OsPlatform p;
            if (!platform::parseOsPlatform(o.platform, p))
                throw UsageError("--platform must be android, ios or desktop, not \"" + o.platform + "\".");
        } else if (a == "--ads" || a == "--consent") {
            // The parsers report bad settings with an exception of their own, which is turned into
            // a UsageError so that it ends the program like other mistakes on the command line.
            std::string text = value(a);
            try {
                if (a == "--ads") o.ads = platform::sim::parseAdNetworkSettings(text);
                else o.consent = platform::sim::parseConsentRegion(text);
            } catch (const platform::sim::SettingsError& e) {
                throw UsageError(e.what());
            }
        } else throw UsageError("Unknown option \"" + a + "\"; kelo --help lists the options.");
    }
    // Tested after the loop because --scene may come after --flags or --view. The boot scene is
    // let through, and shots is left out of the test.
    if (o.room && o.mode != Mode::Shots && o.startScene != "boot" && o.startScene != kRoomScene)
        throw UsageError("--flags and --view open the room scene, not \"" + o.startScene + "\".");
    return o;
}

// One literal text, so the numbers in it, such as the 210 views and the defaults, do not follow
// the constants in the code and must be changed along with them.
std::string helpText() {
    return R"(Usage:
  kelo                       play in a window
  kelo --headless            run without a window on the virtual clock
    --seconds S              stop after S seconds of game time (default 10)
    --script FILE            timed input, one event a line: "T tap PATH", "T tap X Y",
                             "T call [PATH/]Type.Op", "T flag N 0|1", "T key back",
                             "T background", "T foreground", "T slide PATH VALUE",
                             "T screenshot FILE"
  --trace                    print what happens, one event a line: "t=SECONDS KIND DETAILS"
  --record FILE              write the session's input to FILE as a script, timed by the frames
                             it reached the game in, which kelo --headless replays
  --flags N,N,...            open the room in a new game with these flags set (first-run windows closed)
  --view N                   open the room on view N (1 to 210), with the flags of --flags
  --data-dir DIR             where the preferences and the cache live
  --scenes DIR               where the scene files are
  --assets DIR               where the pictures and sounds are (default: those made by the build)
  --scene NAME               open this scene first instead of the boot scene
  --picture-memory MB        pictures kept in memory beyond those shown and those loaded
                             ahead, least recently shown going first (default 32)
  --lang CODE                ja, ko, zh-Hant, zh-Hans, en ... (default: the system's)
  --platform NAME            android, ios or desktop (default: desktop)
  --ads SETTINGS             the simulated ad networks, e.g. fill=0.8,latency=0.5,fail=network
                             (fill 0..1, default 1; latency in seconds, default 0.5;
                             fail none|network|internal|invalid|no-fill; seed of the fill draw;
                             test: plain labelled test ads instead of the game's own)
  --consent REGION           required (a consent form on first run) or not-required (default)
  kelo check [--scenes DIR] [--assets DIR]
                             load and validate every scene and what it names, report problems
  kelo shots DIR [--flags N,N,...] [--scenes DIR] [--assets DIR] [--lang CODE]
                             draw every view and close-up of the room, a new game with
                             those flags set, and contact.png, all views on one sheet
  kelo solve [--scenes DIR] [--scene NAME] [--walkthrough-dir DIR] [--max-states N] [--json]
                             play the room (keloroom1) from a new game through every
                             state a player can reach: the endings and a way to each
                             (the shortest where it can tell), softlocks, what is never
                             reached; exits 1 unless both endings are reachable and no
                             state is a softlock. --walkthrough-dir writes the way to
                             each ending as a script of taps; --max-states stops the
                             search (default 2000000)
  kelo --help, kelo --version
In the window, --seconds and --script count real time; Esc is the back key,
F11 toggles full screen and F9 sends the game to the background and back;
F1 shows the view, close-up, selected item and set flags, F2 outlines what can be tapped,
F5 reloads the scene files and the pictures and sounds that changed, keeping the flags and
the view (so does the signal SIGUSR1), and F12 saves a screenshot in the current folder.
)";
}

// A folder given with --assets is used as it stands, without a test that it exists; only the
// search beside the program can throw here.
std::filesystem::path assetsFolder(const Options& options) {
    return options.assetsDir.empty() ? findGameFolder("assets", "pictures and sounds", "--assets") : options.assetsDir;
}

}  // namespace app
