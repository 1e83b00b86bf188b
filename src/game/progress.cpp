/*
 * Moves flags between memory and the preferences, one integer key per flag. For the main flags,
 * saving and loading open a batch before the loop and commit it after the last key; the GdManager
 * flags are read without a batch.
 */
#include "game/progress.h"

#include <cstdio>

#include "game/kelo_flag_manager.h"
#include "platform/preferences.h"

namespace game {

namespace {
// Pads the index with zeros to at least three digits: prefix "keloflag" and index 7 give
// "keloflag007".
std::string indexedKey(const char* prefix, int index) {
    char key[32];
    std::snprintf(key, sizeof key, "%s%03d", prefix, index);
    return key;
}
}  // namespace

std::string flagKey(int index) { return indexedKey("keloflag", index); }

bool saveProgress(platform::Preferences& prefs) {
    auto& flags = keloFlagManager::Instance().flags;
    platform::PreferencesBatch batch(prefs);
    for (int i = 0; i < keloFlagManager::kCount; ++i)
        prefs.setInt(flagKey(i), flags[static_cast<std::size_t>(i)] ? 1 : 0);
    return batch.commit();
}

// The reads share one transaction: outside one, the store takes and drops its
// lock on the file for every key.
void loadProgress(platform::Preferences& prefs) {
    auto& flags = keloFlagManager::Instance().flags;
    platform::PreferencesBatch batch(prefs);
    for (int i = 0; i < keloFlagManager::kCount; ++i)
        flags[static_cast<std::size_t>(i)] = prefs.getInt(flagKey(i)) != 0;
    batch.commit();
}

void loadGdFlags(platform::Preferences& prefs) {
    auto& flags = GdManager::Instance().flags;
    for (std::size_t i = 0; i < flags.size(); ++i) flags[i] = prefs.getInt(indexedKey("gd", static_cast<int>(i))) != 0;
}

}  // namespace game
