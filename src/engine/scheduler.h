#pragma once

#include <cstdint>
#include <vector>

#include "engine/operation.h"
#include "engine/ref.h"
#include "engine/routine.h"

namespace engine {

class Component;

// Delayed calls of components' own operations and the routines they run.
// Both belong to their component: when it is destroyed they are dropped.
class Scheduler {
public:
    struct Call {
        Ref<Component> owner;
        const OperationInfo* operation = nullptr;
        double due = 0;
        std::uint64_t order = 0;  // ties run in the order they were scheduled
    };
    struct Running {
        Ref<Component> owner;
        Routine routine;
    };

    void schedule(Component& owner, const OperationInfo& op, double due);
    // Removes and returns the calls due at `now`, earliest first.
    std::vector<Call> takeDue(double now);
    std::size_t pendingCount() const { return calls_.size(); }
    std::size_t routineCount() const { return routines_.size(); }

    void add(Component& owner, Routine routine) { routines_.push_back({&owner, std::move(routine)}); }
    // Removes and returns the routines that wait for `wait` and are ready at `now`.
    std::vector<Running> takeRoutines(Routine::Wait wait, double now);
    void keep(Running running) { routines_.push_back(std::move(running)); }

    // Drops what belongs to destroyed components.
    void dropOrphans();

private:
    std::vector<Call> calls_;
    std::vector<Running> routines_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace engine
