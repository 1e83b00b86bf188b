#pragma once

#include "app/options.h"

namespace app {

// Draws, without a display, every view and close-up of the room in one state
// of the flags (a new game with the first-run windows closed, plus the flags
// of --flags) into the folder of kelo shots: viewNNN.png, itemA_B.png, and
// contact.png, all 210 views with their numbers on one sheet. Returns the
// exit status.
int runShots(const Options& options);

}  // namespace app
