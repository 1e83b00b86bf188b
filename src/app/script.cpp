/*
 * Turns script text into checked events in playing order. readScript loads the file and hands its
 * text to parseScript, which splits each line into a time, a verb and arguments, then has
 * readEvent check the arguments and fill in the numeric fields. checkCall and readEvent return a
 * problem as a string, empty when there is none, and parseScript adds the line number and throws
 * it. A script is therefore accepted whole or not at all.
 */
#include "app/script.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "app/numbers.h"
#include "app/options.h"
#include "engine/registry.h"
#include "platform/sdl/letterbox.h"

namespace app {

namespace {

// "[PATH/]Type.Op" or "...Op(arg)": the type and operation must exist.
std::string checkCall(const std::string& call) {
    // Cut at the parenthesis first, so that a dot or slash inside the argument is not taken for a
    // separator. "Room/Door.Open(3)" leaves "Room/Door.Open", which gives the type "Door" and the
    // operation "Open".
    std::string head = call.substr(0, call.find('('));
    auto slash = head.rfind('/');
    auto dot = head.rfind('.');
    // A last dot that stands before the last slash belongs to the path, as in "a.b/Door", so no
    // operation was named.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return "expected [PATH/]Type.Operation";
    std::string typeName =
        head.substr(slash == std::string::npos ? 0 : slash + 1, dot - (slash == std::string::npos ? 0 : slash + 1));
    const engine::TypeInfo* type = engine::Registry::instance().find(typeName);
    if (!type) return "unknown component type \"" + typeName + "\"";
    const engine::OperationInfo* op = type->operation(head.substr(dot + 1));
    if (!op || !op->bindable) return typeName + " has no operation \"" + head.substr(dot + 1) + "\"";
    return {};
}

// Checks the event's words and reads its numbers; returns what is wrong, or nothing.
std::string readEvent(ScriptEvent& e) {
    const auto& a = e.args;
    if (e.verb == "tap") {
        // A single argument is an object path. Whether such an object exists is not checked here.
        if (a.size() == 1) return {};
        if (a.size() != 2) return "tap needs an object path or a point X Y";
        if (!parseFloat(a[0], e.x) || !parseFloat(a[1], e.y)) return "a point X Y needs numbers from -3.4e38 to 3.4e38";
        // The window drops taps on its bars: a script must not reach what no player can.
        return platform::sdl::Letterbox{}.onCanvas({e.x, e.y})
                   ? std::string()
                   : "the point " + a[0] + " " + a[1] + " is off the canvas (x from -540 to 540, y from -960 to 960)";
    }
    if (e.verb == "call") return a.size() == 1 ? checkCall(a[0]) : "call needs one [PATH/]Type.Operation";
    if (e.verb == "flag") {
        // Any second word but "1" leaves this false; the check below then lets only "0" through.
        e.set = a.size() == 2 && a[1] == "1";
        bool ok = a.size() == 2 && parseWhole(a[0], 0, 255, e.flag) && (a[1] == "0" || a[1] == "1");
        return ok ? std::string() : "flag needs a whole index from 0 to 255 and 0 or 1";
    }
    if (e.verb == "key") return a.size() == 1 && a[0] == "back" ? std::string() : "the only key is \"back\"";
    if (e.verb == "background" || e.verb == "foreground")
        return a.empty() ? std::string() : e.verb + " takes nothing more";
    if (e.verb == "slide")
        return a.size() == 2 && parseFloat(a[1], e.value)
                   ? std::string()
                   : "slide needs a slider path and a value from -3.4e38 to 3.4e38";
    if (e.verb == "screenshot") return a.size() == 1 ? std::string() : "screenshot needs one file name";
    return "unknown event \"" + e.verb + "\"";
}

}  // namespace

std::vector<ScriptEvent> parseScript(const std::string& text, const std::string& name) {
    std::vector<ScriptEvent> events;
    std::istringstream in(text);
    std::string line;
    // Blank and comment lines are counted too, so the number in a message matches the file.
    for (int number = 1; std::getline(in, line); ++number) {
        // A hash starts a comment anywhere in a line, so no path or file name in a script can hold
        // one.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string time;
        if (!(words >> time)) continue;
        ScriptEvent e;
        e.line = number;
        auto where = name + " line " + std::to_string(number) + ": ";
        if (!parseSeconds(time, e.time))
            throw UsageError(where + "a line starts with its time in " + secondsRange() + ", not \"" + time + "\".");
        if (!(words >> e.verb)) throw UsageError(where + "the time is not followed by an event.");
        if (e.verb == "screenshot" || e.verb == "tap") {  // a path or file may hold spaces
            std::string rest;
            std::getline(words >> std::ws, rest);
            while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) rest.pop_back();
            // Exactly two words that look like numbers make a point: "tap 10 20" gives two
            // arguments, while "tap Big Door" and "tap 1 2 3" each give one path. A word that
            // looks like a number but that parseFloat refuses gets readEvent's message about the
            // range instead of being tried as a path.
            std::istringstream parts(rest);
            std::string x, y, extra;
            if (e.verb == "tap" && (parts >> x >> y) && !(parts >> extra) && looksLikeANumber(x) && looksLikeANumber(y))
                e.args = {x, y};
            else if (!rest.empty()) e.args = {rest};
        } else {
            // The other verbs split at white space, so a space inside the path of a call or slide
            // makes one argument too many and the line is refused.
            for (std::string w; words >> w;) e.args.push_back(w);
        }
        if (std::string problem = readEvent(e); !problem.empty()) throw UsageError(where + problem + ".");
        events.push_back(std::move(e));
    }
    // Lines may stand in any order of time. The sort is stable, so events with the same time play
    // in the order they were written.
    std::stable_sort(events.begin(), events.end(), [](auto& a, auto& b) { return a.time < b.time; });
    return events;
}

std::vector<ScriptEvent> readScript(const std::filesystem::path& file) {
    // With an error code, a missing file does not throw here but goes on to the opening below,
    // which reports it.
    std::error_code ec;
    // A folder opens like a file and reads as nothing at all.
    if (std::filesystem::is_directory(file, ec))
        throw UsageError("The script " + file.string() + " is a folder, not a file.");
    std::ifstream in(file);
    if (!in) throw UsageError("The script " + file.string() + " cannot be read.");
    std::ostringstream text;
    text << in.rdbuf();
    return parseScript(text.str(), file.filename().string());
}

}  // namespace app
