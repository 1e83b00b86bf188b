#pragma once

#include <cstdint>

namespace solve {

// A tap, or at a lock: its dials stepped to the solution, then its answer
// pressed. A tap that looks at the selected item may come with an item
// selected just before it, and with the item left selected unselected after.
struct Move {
    std::int32_t button = -1;  // the number of the tapped button's object
    bool lock = false;
    std::int32_t item = 0;  // the item selected before the tap; 0 for the selection as it is
    bool unselect = false;  // the selected item's slot tapped after
    bool operator==(const Move&) const = default;
};

}  // namespace solve
