#include <iostream>
#include <string>
#include <vector>

#include "app/headless_runner.h"
#include "app/options.h"
#include "app/session.h"
#include "app/shots.h"
#include "app/solve_command.h"
#include "app/window_runner.h"
#include "game/content/content_check.h"
#include "kelo_commit.h"

namespace {

int check(const app::Options& options) {
    engine::SceneLibrary library(app::scenesFolder(options));
    auto names = library.names();
    if (names.empty()) {
        std::cerr << "kelo check: there are no scene files in " << library.folder().string() << ".\n";
        return 1;
    }
    auto problems = library.checkAll();
    auto content = game::checkContent(library, app::assetsFolder(options));
    problems.insert(problems.end(), content.begin(), content.end());
    for (const auto& p : problems) std::cout << p.text() << "\n";
    std::cout << names.size() << " scenes checked, " << problems.size() << " problems.\n";
    return problems.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        app::Options options = app::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
        switch (options.mode) {
            case app::Mode::Help: std::cout << app::helpText(); return 0;
            case app::Mode::Version: std::cout << "kelo " << KELO_VERSION << " (commit " << KELO_COMMIT << ")\n"; return 0;
            case app::Mode::Check: return check(options);
            case app::Mode::Shots: return app::runShots(options);
            case app::Mode::Solve: return app::runSolve(options, std::cout);
            case app::Mode::Headless: return app::runHeadless(options, std::cout);
            case app::Mode::Play: return app::runWindow(options);
        }
    } catch (const app::UsageError& e) {
        std::cerr << "kelo: " << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "kelo: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
