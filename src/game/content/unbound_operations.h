#pragma once

#include <string>
#include <vector>

#include "engine/component.h"

namespace game {

// The scene author's list of operations that no button calls on purpose,
// each with its reason ("MovesKelo.Item9use2darv"); the content check
// accepts them unbound. It does nothing while the game runs.
class UnboundOperations : public engine::Component {
    KELO_COMPONENT(UnboundOperations)

public:
    std::vector<std::string> operations;
    std::vector<std::string> reasons;
};

}  // namespace game
