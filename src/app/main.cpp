/*
 * Turns the command line into options, hands them to the one command their mode selects and
 * returns its exit status. Errors travel up here as exceptions and become a message on stderr.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/check_command.h"
#include "app/headless_runner.h"
#include "app/options.h"
#include "app/shots.h"
#include "app/solve_command.h"
#include "app/window_runner.h"
#include "kelo_commit.h"

int main(int argc, char** argv) {
    try {
        // Leaves out argv[0], so the first element is the subcommand or the first option.
        app::Options options = app::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
        switch (options.mode) {
            case app::Mode::Help: std::cout << app::helpText(); return 0;
            case app::Mode::Version:
                std::cout << "kelo " << KELO_VERSION << " (commit " << KELO_COMMIT << ")\n";
                return 0;
            case app::Mode::Check: return app::runCheck(options);
            case app::Mode::Shots: return app::runShots(options);
            case app::Mode::Solve: return app::runSolve(options, std::cout);
            case app::Mode::Headless: return app::runHeadless(options, std::cout);
            case app::Mode::Play: return app::runWindow(options);
        }
    } catch (const app::UsageError& e) {
        // Caught ahead of the general handler so that a mistake in usage ends with status 2, while
        // other failures end with 1.
        std::cerr << "kelo: " << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "kelo: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
