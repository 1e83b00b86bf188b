#pragma once

#include <string>
#include <vector>

#include "engine/component.h"

namespace game {

// The scene author's list of flags that no picture shows on purpose (music,
// ads, the network indicator), each with its reason; kelo solve does not
// count two states that differ only in them as a hidden difference, nor a
// tap that changes only them as progress. It does nothing while the game runs.
class UnseenFlags : public engine::Component {
    KELO_COMPONENT(UnseenFlags)

public:
    std::vector<int> flags;
    std::vector<std::string> reasons;
};

}  // namespace game
