#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/component.h"

namespace engine {

// The components that one kind of step (start, update) may be due for, in
// creation order, so that a frame visits those and no others. A component
// joins when it may have become due and is dropped once a pass finds it no
// longer due; one that joins during a pass at a later place in the order is
// still reached by that pass, as a walk over every component would reach it.
class StepList {
public:
    // `listed` is the component's flag that says it is on this list.
    explicit StepList(bool Component::*listed) : listed_(listed) {}

    void add(Component& c) {
        if (c.*listed_) return;
        c.*listed_ = true;
        auto at = std::upper_bound(items_.begin(), items_.end(), c.order_,
                                   [](std::uint64_t order, const Component* other) { return order < other->order_; });
        if (passing_ && static_cast<std::size_t>(at - items_.begin()) <= cursor_) ++cursor_;
        items_.insert(at, &c);
    }

    // Calls step(c) for every listed component created before `limit` for
    // which due(c) holds when its turn comes; then drops those not due.
    template <class Due, class Step>
    void run(std::uint64_t limit, Due due, Step step) {
        passing_ = true;
        for (cursor_ = 0; cursor_ < items_.size() && items_[cursor_]->order_ < limit; ++cursor_)
            if (Component* c = items_[cursor_]; due(*c)) step(*c);
        passing_ = false;
        std::erase_if(items_, [&](Component* c) {
            if (due(*c)) return false;
            c->*listed_ = false;
            return true;
        });
    }

    // Before the memory of destroyed components goes.
    void dropDestroyed() {
        std::erase_if(items_, [](const Component* c) { return !c->alive(); });
    }

private:
    bool Component::*listed_;
    std::vector<Component*> items_;
    std::size_t cursor_ = 0;
    bool passing_ = false;
};

}  // namespace engine
