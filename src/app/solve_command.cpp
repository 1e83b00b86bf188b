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

constexpr double kFrameLength = 1.0 / 60.0;
// Texts are cut here; --json gives every entry.
constexpr std::size_t kListed = 12;

// Half a frame early, so the runner, which plays an event in the first frame
// at or after its time, plays it in exactly that frame.
std::string timeOf(std::uint64_t frame) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", (static_cast<double>(frame) - 0.5) * kFrameLength);
    return text;
}

std::string pointText(engine::Vec2 p) { return engine::formatNumber(p.x) + " " + engine::formatNumber(p.y); }

// 2, 4, 8-9, 13
std::string ranges(const std::vector<int>& numbers) {
    std::string out;
    for (std::size_t i = 0; i < numbers.size();) {
        std::size_t j = i;
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) ++j;
        if (!out.empty()) out += ", ";
        out += std::to_string(numbers[i]) + (j > i ? "-" + std::to_string(numbers[j]) : "");
        i = j + 1;
    }
    return out;
}

std::vector<int> viewsNotReached(const solve::SolveReport& report) {
    std::vector<int> out;
    for (int v = 1; v <= report.viewCount; ++v)
        if (!std::binary_search(report.viewsReached.begin(), report.viewsReached.end(), v)) out.push_back(v);
    return out;
}

// The first entries, then how many more there are.
std::string listed(const std::vector<std::string>& items) {
    std::string out;
    for (std::size_t i = 0; i < items.size() && i < kListed; ++i) out += (i ? ", " : "") + items[i];
    if (items.size() > kListed) out += " and " + std::to_string(items.size() - kListed) + " more";
    return out;
}

std::string joined(const std::vector<std::string>& items, const char* separator) {
    std::string out;
    for (const auto& item : items) out += (out.empty() ? "" : separator) + item;
    return out;
}

std::string taps(std::size_t n) { return std::to_string(n) + (n == 1 ? " tap" : " taps"); }

nlohmann::json routeJson(const solve::Route& route) {
    nlohmann::json taps = nlohmann::json::array();
    for (const solve::RouteTap& t : route.taps)
        taps.push_back(
            {{"time", std::stod(timeOf(t.frame))}, {"x", t.point.x}, {"y", t.point.y}, {"button", t.button}});
    return taps;
}

void writeWalkthroughs(const solve::SolveReport& report, const std::filesystem::path& folder, std::ostream& out) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    for (const auto& ending : report.endings) {
        if (!ending.reachable) continue;
        std::filesystem::path file = folder / (ending.scene + ".txt");
        std::ofstream script(file);
        script << walkthroughScript(report, ending);
        if (!script.flush())
            throw UsageError("The walk-through " + file.string() + " cannot be written.");
        out << "Walk-through to " << ending.scene << " written to " << file.string() << ".\n";
    }
}

}  // namespace

double walkthroughSeconds(const solve::SolveReport::Ending& ending) {
    // Half a second past the switch to the ending scene, in tenths.
    return std::ceil((static_cast<double>(ending.route.endFrame) * kFrameLength + 0.5) * 10) / 10;
}

std::string walkthroughScript(const solve::SolveReport& report, const solve::SolveReport::Ending& ending) {
    std::ostringstream out;
    out << "# " << (ending.shortest ? "The shortest way" : "A way") << " from a new game in " << report.room << " to "
        << ending.scene << ", "
        << taps(ending.route.taps.size()) << ", found by kelo solve. To play it:\n"
        << "# kelo --headless --scene " << report.room << " --seconds " << walkthroughSeconds(ending) << " --script "
        << ending.scene << ".txt\n";
    for (const solve::RouteTap& t : ending.route.taps)
        out << timeOf(t.frame) << " tap " << pointText(t.point) << "  # " << t.button << "\n";
    return out.str();
}

void printText(const solve::SolveReport& report, std::ostream& out) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", report.seconds);
    out << "kelo solve " << report.room << ": " << report.states << " states explored (" << report.flagCombinations
        << " combinations of flags, "
        << (report.everyOrder ? "every order of moves" : "only the orders of moves that can come out otherwise")
        << ") in " << seconds << " s"
        << (report.complete ? "" : ", stopped at the limit before the search was over") << ".\n";
    out << "Endings:\n";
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
            out << "  " << (w.button.empty() ? "the start itself" : "tapping " + w.button);
            if (!w.operations.empty()) out << " (" << joined(w.operations, ", ") << ")";
            out << ": " << w.states << " states, the first after " << taps(w.route.taps.size()) << "\n";
            if (i == 0)
                for (const solve::RouteTap& t : w.route.taps)
                    out << "      tap " << pointText(t.point) << "  " << t.button << "\n";
        }
        if (report.waysIn.size() > kListed) out << "  and " << report.waysIn.size() - kListed << " more ways in.\n";
    }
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
    if (report.finishable()) {
        out << "The room can be finished: every ending is reachable and no state is a softlock.\n";
        return;
    }
    std::vector<std::string> why;
    for (const auto& e : report.endings)
        if (!e.reachable) why.push_back(e.scene + (report.complete ? " is unreachable" : " was not reached"));
    if (report.softlockedStates) why.push_back(std::to_string(report.softlockedStates) + " states are softlocks");
    if (!report.complete) why.push_back("the search stopped at its limit of states");
    out << "The room cannot be shown to be finishable: " << joined(why, "; ") << ".\n";
}

void printJson(const solve::SolveReport& report, std::ostream& out) {
    nlohmann::json endings = nlohmann::json::array();
    for (const auto& e : report.endings) {
        nlohmann::json ending = {{"scene", e.scene}, {"reachable", e.reachable}};
        if (e.reachable) {
            ending["taps"] = e.route.taps.size();
            ending["shortest"] = e.shortest;
            ending["route"] = routeJson(e.route);
        }
        endings.push_back(ending);
    }
    nlohmann::json ways = nlohmann::json::array();
    for (const auto& w : report.waysIn)
        ways.push_back({{"button", w.button},
                        {"operations", w.operations},
                        {"states", w.states},
                        {"taps", w.route.taps.size()},
                        {"route", routeJson(w.route)}});
    std::vector<int> views = viewsNotReached(report);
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

int runSolve(const Options& options, std::ostream& out) {
    auto scenes = openScenes(options);
    solve::SolveReport report;
    try {
        report = solve::solve(*scenes, {options.startScene, options.maxStates});
    } catch (const solve::Unsolvable& e) {
        throw UsageError(e.what());
    }
    std::ostringstream written;
    if (!options.walkthroughDir.empty()) writeWalkthroughs(report, options.walkthroughDir, written);
    if (options.json) {
        printJson(report, out);
    } else {
        printText(report, out);
        out << written.str();
    }
    return report.finishable() ? 0 : 1;
}

}  // namespace app
