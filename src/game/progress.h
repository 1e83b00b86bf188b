#pragma once

#include <string>

namespace platform {
class Preferences;
}

namespace game {

// The one save slot: flag n of the flag store under "keloflag" + n in three
// digits, 1 if set and 0 if clear.
std::string flagKey(int index);
// Writes all 256 flags in one batch, so a save cut short leaves the previous
// one whole. False when the store could not make the save.
bool saveProgress(platform::Preferences& prefs);
// Sets every flag from its key, all read in one batch; a missing key reads 0,
// any value but 0 counts as set.
void loadProgress(platform::Preferences& prefs);
// The GdManager flags from "gd000", "gd001", ... one key per element.
void loadGdFlags(platform::Preferences& prefs);

}  // namespace game
