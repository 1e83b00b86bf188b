#include "game/endings_seen.h"

#include "engine/registry.h"
#include "platform/platform.h"
#include "platform/preferences.h"

namespace game {

KELO_REGISTER(EndingSeen) { KELO_FIELD(ending); }

std::string endingSeenKey(int ending) { return "keloseen" + std::to_string(ending); }

bool endingSeen(platform::Preferences& prefs, int ending) { return prefs.getInt(endingSeenKey(ending)) != 0; }

// A record that cannot be written costs only the hint's tailoring, never progress.
void EndingSeen::start() {
    platform::Preferences* prefs = services().preferences;
    if (!prefs || endingSeen(*prefs, ending)) return;
    platform::PreferencesBatch batch(*prefs);
    prefs->setInt(endingSeenKey(ending), 1);
    batch.commit();
}

}  // namespace game
