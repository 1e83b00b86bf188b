#pragma once

#include <vector>

#include "game/singleton_component.h"

namespace game {

// The flag store: the whole progress of a game in 256 booleans, and the save record.
class keloFlagManager : public SingletonComponent<keloFlagManager> {
    KELO_COMPONENT(keloFlagManager)

    static constexpr int kCount = 256;
    std::vector<bool> flags = std::vector<bool>(kCount);

    void ResetFlags();

    // The 256 flags, 32 to a word.
    void saveState(std::vector<std::int32_t>& out) const override;
    void restoreState(std::span<const std::int32_t> words) override;

protected:
    void awake() override { keepFirstInstanceOnly(CopyGoes::WholeObject); }
};

// The few booleans the advertising code reads; filled from the preferences at boot.
class GdManager : public SingletonComponent<GdManager> {
    KELO_COMPONENT(GdManager)

    std::vector<bool> flags = std::vector<bool>(3);

    void ResetFlags();

protected:
    void awake() override { keepFirstInstanceOnly(CopyGoes::WholeObject); }
};

}  // namespace game
