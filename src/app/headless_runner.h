#pragma once

#include <ostream>

#include "app/options.h"

namespace app {

// Runs the game on the virtual clock (1/60 s frames) with scripted input,
// printing the trace to `out` when asked. Returns the exit status.
int runHeadless(const Options& options, std::ostream& out);

}  // namespace app
