/*
 * Runs the solver on a room and presents its report as text or JSON, with an optional replay
 * script for each reachable ending. runSolve drives it: it solves, writes the scripts, prints the
 * report in one of the two forms and turns the verdict into an exit status. Both forms draw on the
 * same small helpers for routes, flags and hint faults, so they word and number things alike. The
 * text cuts long lists and shows a route only for the first entry of a kind, while the JSON keeps
 * every entry with its route.
 */
#include "app/solve_command.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/session.h"
#include "engine/format.h"

namespace app {

namespace {

// Has to match the frame length the solver counted in, because frame numbers become seconds only
// through this value.
constexpr double kFrameLength = 1.0 / 60.0;
// Texts are cut here; --json gives every entry.
constexpr std::size_t kListed = 12;

// Half a frame early, so the runner, which plays an event in the first frame
// at or after its time, plays it in exactly that frame.
std::string timeOf(std::uint64_t frame) {
    char text[32];
    // Frame 120 gives 119.5 / 60 = 1.9917, which lies after frame 119 at 1.9833 and before frame
    // 120 at 2.0000. Four decimals round by far less than the half frame of margin.
    std::snprintf(text, sizeof text, "%.4f", (static_cast<double>(frame) - 0.5) * kFrameLength);
    return text;
}

// The two numbers are parted by a space, as the tap lines of a script need them; the routes in the
// text report use the same form.
std::string pointText(engine::Vec2 p) { return engine::formatNumber(p.x) + " " + engine::formatNumber(p.y); }

// 2, 4, 8-9, 13
std::string ranges(const std::vector<int>& numbers) {
    std::string out;
    for (std::size_t i = 0; i < numbers.size();) {
        // j runs to the end of a stretch of consecutive numbers, which needs ascending input. In
        // the example, i = 2 stands at 8, j moves on to 9, "8-9" is written and i continues at 13.
        std::size_t j = i;
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) ++j;
        if (!out.empty()) out += ", ";
        out += std::to_string(numbers[i]) + (j > i ? "-" + std::to_string(numbers[j]) : "");
        i = j + 1;
    }
    return out;
}

// The binary search relies on viewsReached being in ascending order. The result is ascending as
// well, which ranges needs to fold it.
std::vector<int> viewsNotReached(const solve::SolveReport& report) {
    std::vector<int> out;
    for (int v = 1; v <= report.viewCount; ++v)
        if (!std::binary_search(report.viewsReached.begin(), report.viewsReached.end(), v)) out.push_back(v);
    return out;
}

// The first entries, then how many more there are.
std::string listed(const std::vector<std::string>& items) {
    std::string out;
    // Fifteen items print as the first twelve and "and 3 more"; exactly twelve print with no tail,
    // and an empty list gives an empty text.
    for (std::size_t i = 0; i < items.size() && i < kListed; ++i) out += (i ? ", " : "") + items[i];
    if (items.size() > kListed) out += " and " + std::to_string(items.size() - kListed) + " more";
    return out;
}

// The separator goes before an item once something has been written, so there is none at either
// end.
std::string joined(const std::vector<std::string>& items, const char* separator) {
    std::string out;
    for (const auto& item : items) out += (out.empty() ? "" : separator) + item;
    return out;
}

// Only 1 takes the singular, so zero reads "0 taps".
std::string counted(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

std::string taps(std::size_t n) { return counted(n, "tap", "taps"); }

// An empty list reads "none", so that a sentence such as "sets none, clears 4" stays whole.
std::string flagList(const std::vector<int>& flags) {
    std::vector<std::string> out;
    for (int f : flags) out.push_back(std::to_string(f));
    return out.empty() ? "none" : joined(out, ", ");
}

// "flag 105", "flags 3, 4"
std::string flagsNamed(const std::vector<int>& flags) {
    return (flags.size() == 1 ? "flag " : "flags ") + flagList(flags);
}

// "flag 105 set", "flags 3, 4 set and flag 117 clear"
std::string condition(const std::vector<int>& set, const std::vector<int>& clear) {
    // A side without flags is left out together with its "and"; if both are empty the text is
    // empty.
    std::vector<std::string> parts;
    if (!set.empty()) parts.push_back(flagsNamed(set) + " set");
    if (!clear.empty()) parts.push_back(flagsNamed(clear) + " clear");
    return joined(parts, " and ");
}

// Item 0 means that no inventory slot was tapped first. With item 3 the text ends in "after item
// 3's slot".
std::string tapText(const std::string& button, int item) {
    return "tapping " + button + (item ? " after item " + std::to_string(item) + "'s slot" : "");
}

// These words are the values of "kind" in the JSON, so changing one changes what readers of that
// output must look for.
const char* kindName(solve::HintFault::Kind kind) {
    switch (kind) {
        case solve::HintFault::Kind::Finished: return "finished";
        case solve::HintFault::Kind::Undoable: return "undoable";
        case solve::HintFault::Kind::Unhinted: return "unhinted";
        case solve::HintFault::Kind::Back: return "back";
    }
    // Reached only by a value outside the enumeration. The switch has no default, which lets a
    // compiler warn when a new kind is not handled.
    return "";
}

// The one wording of a fault for both outputs: the text report adds the length of the route to it,
// the JSON stores it as "text".
std::string hintFaultText(const solve::HintFault& f) {
    std::string stage = "stage " + std::to_string(f.stage) + " (done by " + flagsNamed(f.doneFlags) + ")";
    switch (f.kind) {
        case solve::HintFault::Kind::Finished: return stage + " shows though it is done or lost";
        case solve::HintFault::Kind::Undoable:
            return stage + " shows though it can no longer be done on a way to an ending";
        case solve::HintFault::Kind::Unhinted:
            // The flags that finish the stage are left out here, because the fault is about steps
            // that remain after the last stage.
            return "the last stage, " + std::to_string(f.stage) + ", shows though steps remain before any ending";
        case solve::HintFault::Kind::Back:
            // Only this kind reads button and earlier. The 0 says that no item slot is part of the
            // tap.
            return tapText(f.button, 0) + " brings stage " + std::to_string(f.earlier) + " back after " + stage;
    }
    return "";
}

// Gives points and buttons without times; the times are in the scripts and the JSON.
void printRoute(const solve::Route& route, std::ostream& out) {
    for (const solve::RouteTap& t : route.taps) out << "      tap " << pointText(t.point) << "  " << t.button << "\n";
}

// One line a finding, the first with its routes in full; --json gives them all.
template <class Finding, class Line, class Routes>
void printFindings(const char* title, const std::vector<Finding>& findings, Line line, Routes routes,
                   std::ostream& out) {
    // The title is printed even when nothing was found, followed by "none.", so a reader can tell
    // a check that found nothing from one that was not made.
    out << title << ": " << (findings.empty() ? "none." : std::to_string(findings.size()) + ":") << "\n";
    for (std::size_t i = 0; i < findings.size() && i < kListed; ++i) {
        out << "  " << line(findings[i]) << "\n";
        // The caller decides what a route looks like: a hidden difference prints two, the other
        // findings one.
        if (i == 0) routes(findings[i]);
    }
    if (findings.size() > kListed) out << "  and " << findings.size() - kListed << " more.\n";
}

void printFairness(const solve::SolveReport& report, std::ostream& out) {
    printFindings(
        "Hidden differences (a tap that does something in one state and nothing in another drawn alike)",
        report.hiddenDifferences,
        [](const solve::HiddenDifference& d) {
            // The condition names the flags for the state where the tap works. The two tap counts
            // are the lengths of the routes to the working state and to the one where nothing
            // happens.
            return d.place + ", " + tapText(d.button, d.item) + " at " + pointText(d.point) + ": does something with " +
                   condition(d.setWhereItDoes, d.clearWhereItDoes) + ", nothing otherwise (routes of " +
                   taps(d.does.taps.size()) + " and " + taps(d.nothing.taps.size()) + ")";
        },
        [&](const solve::HiddenDifference& d) {
            out << "    where it does something:\n";
            printRoute(d.does, out);
            out << "    where it does nothing:\n";
            printRoute(d.nothing, out);
        },
        out);
    printFindings(
        "Silent progress (a tap that changes progress and nothing on screen but the inventory bar)",
        report.silentProgress,
        [](const solve::SilentProgress& p) {
            // Either flag list may be empty and then reads "none".
            return p.place + ", " + tapText(p.button, p.item) + ": sets " + flagList(p.set) + ", clears " +
                   flagList(p.cleared) + " (a route of " + taps(p.route.taps.size()) + ")";
        },
        [&](const solve::SilentProgress& p) { printRoute(p.route, out); }, out);
    // Without a hint window the list of faults is empty as well, and "none" would wrongly suggest
    // that hints had been checked.
    if (!report.hinted) {
        out << "Hint faults: the room has no hint window to check.\n";
        return;
    }
    printFindings(
        "Hint faults", report.hintFaults,
        [](const solve::HintFault& f) { return hintFaultText(f) + " (a route of " + taps(f.route.taps.size()) + ")"; },
        [&](const solve::HintFault& f) { printRoute(f.route, out); }, out);
}

// The time goes through timeOf and back to a number, so the JSON holds the same four-decimal value
// as the script and plays in the same frame.
nlohmann::json routeJson(const solve::Route& route) {
    nlohmann::json taps = nlohmann::json::array();
    for (const solve::RouteTap& t : route.taps)
        taps.push_back(
            {{"time", std::stod(timeOf(t.frame))}, {"x", t.point.x}, {"y", t.point.y}, {"button", t.button}});
    return taps;
}

void writeWalkthroughs(const solve::SolveReport& report, const std::filesystem::path& folder, std::ostream& out) {
    std::error_code ec;
    // An error here is not reported by itself: if the folder is missing, the first script cannot
    // be opened and the flush below fails.
    std::filesystem::create_directories(folder, ec);
    for (const auto& ending : report.endings) {
        // An ending that was not reached has no route to write, so it gets no file.
        if (!ending.reachable) continue;
        std::filesystem::path file = folder / (ending.scene + ".txt");
        std::ofstream script(file);
        script << walkthroughScript(report, ending);
        // Flushing before the check forces buffered text out, so a failed write is noticed before
        // the line below claims success.
        if (!script.flush()) throw UsageError("The walk-through " + file.string() + " cannot be written.");
        out << "Walk-through to " << ending.scene << " written to " << file.string() << ".\n";
    }
}

}  // namespace

// With an end frame of 100 this is 1.6667 + 0.5 = 2.1667, rounded up to 2.2. Rounding up rather
// than to the nearest tenth keeps the full half second of margin.
double walkthroughSeconds(const solve::SolveReport::Ending& ending) {
    // Half a second past the switch to the ending scene, in tenths.
    return std::ceil((static_cast<double>(ending.route.endFrame) * kFrameLength + 0.5) * 10) / 10;
}

// Starts with comment lines that hold the command to replay it, then gives one tap a line with the
// button's name as a trailing comment. The script name in the command is the one writeWalkthroughs
// gives the file, without its folder.
std::string walkthroughScript(const solve::SolveReport& report, const solve::SolveReport::Ending& ending) {
    std::ostringstream out;
    // "The shortest way" is claimed only when the search proved it; otherwise the route is just
    // one that works.
    out << "# " << (ending.shortest ? "The shortest way" : "A way") << " from a new game in " << report.room << " to "
        << ending.scene << ", " << taps(ending.route.taps.size()) << ", found by kelo solve. To play it:\n"
        << "# kelo --headless --scene " << report.room << " --seconds " << walkthroughSeconds(ending) << " --script "
        << ending.scene << ".txt\n";
    for (const solve::RouteTap& t : ending.route.taps)
        out << timeOf(t.frame) << " tap " << pointText(t.point) << "  # " << t.button << "\n";
    return out.str();
}

void printText(const solve::SolveReport& report, std::ostream& out) {
    char seconds[32];
    // Formatting into a buffer gives one decimal without changing the number format of the
    // caller's stream.
    std::snprintf(seconds, sizeof seconds, "%.1f", report.seconds);
    out << "kelo solve " << report.room << ": " << report.states << " states explored (" << report.flagCombinations
        << " combinations of flags, "
        << (report.everyOrder ? "every order of moves" : "only the orders of moves that can come out otherwise")
        << ") in " << seconds << " s" << (report.complete ? "" : ", stopped at the limit before the search was over")
        << ".\n";
    out << "Endings:\n";
    // "Not reachable" is a result and needs a complete search. After a search that stopped at its
    // limit the text says only "not reached".
    for (const auto& e : report.endings)
        out << "  " << e.scene << ": "
            << (e.reachable ? std::string(e.shortest ? "reachable, the shortest way in " : "reachable, a way in ") +
                                  taps(e.route.taps.size())
                            : std::string(report.complete ? "not reachable" : "not reached"))
            << ".\n";
    if (report.softlockedStates == 0) {
        out << "Softlocks: none.\n";
    } else {
        out << "Softlocks: " << report.softlockedStates << " states from which no ending can be reached. Ways in:\n";
        for (std::size_t i = 0; i < report.waysIn.size() && i < kListed; ++i) {
            const auto& w = report.waysIn[i];
            // An empty button means that no tap led into the softlock: the starting state already
            // has no way to an ending.
            out << "  " << (w.button.empty() ? "the start itself" : "tapping " + w.button);
            if (!w.operations.empty()) out << " (" << joined(w.operations, ", ") << ")";
            out << ": " << w.states << " states, the first after " << taps(w.route.taps.size()) << "\n";
            // The first way in is the only one printed with its taps; the others show just the
            // length of their route.
            if (i == 0) printRoute(w.route, out);
        }
        if (report.waysIn.size() > kListed) out << "  and " << report.waysIn.size() - kListed << " more ways in.\n";
    }
    printFairness(report, out);
    // Views are numbers and are folded into ranges, which are not cut. The other lists hold names
    // and go through listed, which stops after twelve.
    std::vector<int> views = viewsNotReached(report);
    out << "Coverage:\n"
        << "  views reached: " << report.viewsReached.size() << " of " << report.viewCount
        << (views.empty() ? "" : "; never: " + ranges(views)) << "\n"
        << "  close-ups reached: " << report.closeUpsReached.size() << " of " << report.closeUpCount
        << (report.closeUpsNotReached.empty() ? "" : "; never: " + listed(report.closeUpsNotReached)) << "\n"
        << "  handlers whose effects ran: " << report.handlersRun.size() << " of "
        << report.handlersRun.size() + report.handlersNeverRun.size()
        << (report.handlersNeverRun.empty() ? "" : "; never: " + listed(report.handlersNeverRun)) << "\n"
        << "  buttons never tappable: " << report.buttonsNeverTappable.size()
        << (report.buttonsNeverTappable.empty() ? "" : ": " + listed(report.buttonsNeverTappable)) << "\n"
        << "  flags never set: " << (report.flagsNeverSet.empty() ? "none" : ranges(report.flagsNeverSet)) << "\n";
    for (const std::string& note : report.notes) out << "Note: " << note << "\n";
    // Fairness and finishability are separate verdicts: a room can pass one and fail the other, so
    // both are printed.
    if (report.fair()) {
        out << "The room is fair: no hidden difference, no silent progress, no hint fault.\n";
    } else {
        out << "The room is not fair: "
            << counted(report.hiddenDifferences.size(), "hidden difference", "hidden differences") << ", "
            << counted(report.silentProgress.size(), "tap of silent progress", "taps of silent progress") << ", "
            << counted(report.hintFaults.size(), "hint fault", "hint faults") << ".\n";
    }
    if (report.finishable()) {
        out << "The room can be finished: every ending is reachable and no state is a softlock.\n";
        return;
    }
    // Collects each reason that applies, because several can hold at once, such as an unreached
    // ending together with a search that hit its limit.
    std::vector<std::string> why;
    for (const auto& e : report.endings)
        if (!e.reachable) why.push_back(e.scene + (report.complete ? " is unreachable" : " was not reached"));
    if (report.softlockedStates) why.push_back(std::to_string(report.softlockedStates) + " states are softlocks");
    if (!report.complete) why.push_back("the search stopped at its limit of states");
    out << "The room cannot be shown to be finishable: " << joined(why, "; ") << ".\n";
}

void printJson(const solve::SolveReport& report, std::ostream& out) {
    // Starting from an explicit array makes an empty list print as [], where a default json value
    // would print as null.
    nlohmann::json endings = nlohmann::json::array();
    for (const auto& e : report.endings) {
        nlohmann::json ending = {{"scene", e.scene}, {"reachable", e.reachable}};
        // The keys for taps, shortest and route exist only for a reachable ending, so a reader
        // must check "reachable" first.
        if (e.reachable) {
            ending["taps"] = e.route.taps.size();
            ending["shortest"] = e.shortest;
            ending["route"] = routeJson(e.route);
        }
        endings.push_back(ending);
    }
    nlohmann::json ways = nlohmann::json::array();
    // Goes through every way in, with no cut at kListed, and gives each one its route.
    for (const auto& w : report.waysIn)
        ways.push_back({{"button", w.button},
                        {"operations", w.operations},
                        {"states", w.states},
                        {"taps", w.route.taps.size()},
                        {"route", routeJson(w.route)}});
    nlohmann::json hidden = nlohmann::json::array(), silent = nlohmann::json::array(), hints = nlohmann::json::array();
    for (const auto& d : report.hiddenDifferences)
        hidden.push_back({{"place", d.place},
                          {"button", d.button},
                          {"x", d.point.x},
                          {"y", d.point.y},
                          {"item", d.item},
                          {"set_where_it_does", d.setWhereItDoes},
                          {"clear_where_it_does", d.clearWhereItDoes},
                          {"route_where_it_does", routeJson(d.does)},
                          {"route_where_it_does_nothing", routeJson(d.nothing)}});
    for (const auto& p : report.silentProgress)
        silent.push_back({{"place", p.place},
                          {"button", p.button},
                          {"item", p.item},
                          {"set", p.set},
                          {"cleared", p.cleared},
                          {"route", routeJson(p.route)}});
    for (const auto& f : report.hintFaults) {
        nlohmann::json fault = {{"kind", kindName(f.kind)},
                                {"stage", f.stage},
                                {"done_flags", f.doneFlags},
                                {"text", hintFaultText(f)},
                                {"route", routeJson(f.route)}};
        // The key is present for this kind alone, since no other kind compares two stages.
        if (f.kind == solve::HintFault::Kind::Back) fault["earlier_stage"] = f.earlier;
        hints.push_back(fault);
    }
    std::vector<int> views = viewsNotReached(report);
    // The keys are what other programs read, so renaming one breaks them. "hint_faults" is null
    // when the room has no hint window and [] when the hints were checked and no fault was found.
    nlohmann::json doc = {
        {"room", report.room},
        {"finishable", report.finishable()},
        {"complete", report.complete},
        {"states", report.states},
        {"flag_combinations", report.flagCombinations},
        {"every_order", report.everyOrder},
        {"seconds", report.seconds},
        {"endings", endings},
        {"softlocks", {{"states", report.softlockedStates}, {"ways_in", ways}}},
        {"fair", report.fair()},
        {"hidden_differences", hidden},
        {"silent_progress", silent},
        {"hint_faults", report.hinted ? hints : nlohmann::json()},
        {"coverage",
         {{"views", {{"of", report.viewCount}, {"reached", report.viewsReached}, {"not_reached", views}}},
          {"close_ups",
           {{"of", report.closeUpCount},
            {"reached", report.closeUpsReached},
            {"not_reached", report.closeUpsNotReached}}},
          {"handlers", {{"ran", report.handlersRun}, {"never_ran", report.handlersNeverRun}}},
          {"buttons_never_tappable", report.buttonsNeverTappable},
          {"flags_never_set", report.flagsNeverSet}}},
        {"notes", report.notes}};
    out << doc.dump(2) << "\n";
}

// Returns 0 only if the room is both finishable and fair. A search stopped at its limit therefore
// gives 1 even when it found no fault.
int runSolve(const Options& options, std::ostream& out) {
    auto scenes = openScenes(options);
    solve::SolveReport report;
    try {
        report = solve::solve(*scenes, {options.startScene, options.maxStates});
    } catch (const solve::Unsolvable& e) {
        // Rethrown as the error type the command uses for bad input, keeping the solver's message.
        throw UsageError(e.what());
    }
    // The messages about written scripts are held back. In text they follow the report; with
    // --json they are dropped, so the output remains a single JSON document.
    std::ostringstream written;
    // The scripts are written before the report is printed, so a folder that cannot be written to
    // ends the command with nothing on out.
    if (!options.walkthroughDir.empty()) writeWalkthroughs(report, options.walkthroughDir, written);
    if (options.json) {
        printJson(report, out);
    } else {
        printText(report, out);
        out << written.str();
    }
    return report.finishable() && report.fair() ? 0 : 1;
}

}  // namespace app
