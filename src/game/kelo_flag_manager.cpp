#include "game/kelo_flag_manager.h"

namespace game {

KELO_REGISTER(keloFlagManager) { KELO_OP(ResetFlags); }

// A new array of the same length: the old one is dropped, not cleared in place.
void keloFlagManager::ResetFlags() { flags = std::vector<bool>(flags.size()); }

void keloFlagManager::saveState(std::vector<std::int32_t>& out) const {
    std::size_t first = out.size();
    out.resize(first + (flags.size() + 31) / 32);
    for (std::size_t i = 0; i < flags.size(); ++i)
        if (flags[i]) out[first + i / 32] |= static_cast<std::int32_t>(1u << (i % 32));
}

void keloFlagManager::restoreState(std::span<const std::int32_t> words) {
    for (std::size_t i = 0; i < flags.size() && i / 32 < words.size(); ++i)
        flags[i] = (static_cast<std::uint32_t>(words[i / 32]) >> (i % 32)) & 1u;
}

KELO_REGISTER(GdManager) {
    KELO_FIELD(flags);
    KELO_OP(ResetFlags);
}

void GdManager::ResetFlags() { flags = std::vector<bool>(flags.size()); }

}  // namespace game
