#pragma once

#include <filesystem>
#include <ostream>
#include <string>

#include "app/options.h"
#include "solve/solver.h"

namespace app {

// A route as a headless script: one "T tap X Y" line a tap, each made in the
// frame the search made it in, so that `kelo --headless --scene ROOM --script`
// plays it the same way.
std::string walkthroughScript(const solve::SolveReport& report, const solve::SolveReport::Ending& ending);
// The seconds a replay of the ending's walk-through needs to reach the ending scene.
double walkthroughSeconds(const solve::SolveReport::Ending& ending);

void printText(const solve::SolveReport& report, std::ostream& out);
void printJson(const solve::SolveReport& report, std::ostream& out);

// kelo solve: the report on `out`, the walk-throughs in --walkthrough-dir.
// Returns 0 when the room can be finished and is fair, 1 otherwise.
int runSolve(const Options& options, std::ostream& out);

}  // namespace app
