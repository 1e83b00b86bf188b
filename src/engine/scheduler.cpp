#include "engine/scheduler.h"

#include <algorithm>

#include "engine/component.h"

namespace engine {

namespace {
// Times this close count as reached, so a call due at 3 s runs in the frame
// stamped 3 s although sixty additions of 1/60 may land a hair below it.
constexpr double kTimeSlack = 1e-6;
}  // namespace

void Scheduler::schedule(Component& owner, const OperationInfo& op, double due) {
    calls_.push_back({&owner, &op, due, nextOrder_++});
}

std::vector<Scheduler::Call> Scheduler::takeDue(double now) {
    std::vector<Call> due;
    std::erase_if(calls_, [&](Call& c) {
        if (!c.owner) return true;
        if (c.due > now + kTimeSlack) return false;
        due.push_back(std::move(c));
        return true;
    });
    std::sort(due.begin(), due.end(),
              [](const Call& a, const Call& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    return due;
}

std::vector<Scheduler::Running> Scheduler::takeRoutines(Routine::Wait wait, double now) {
    std::vector<Running> ready;
    std::vector<Running> waiting;
    for (Running& r : routines_) {
        if (!r.owner) continue;
        const auto& p = r.routine.promise();
        bool isReady = p.wait == wait && (wait != Routine::Wait::Seconds || p.until <= now + kTimeSlack);
        (isReady ? ready : waiting).push_back(std::move(r));
    }
    routines_ = std::move(waiting);
    return ready;
}

void Scheduler::dropOrphans() {
    std::erase_if(calls_, [](const Call& c) { return !c.owner; });
    std::erase_if(routines_, [](const Running& r) { return !r.owner; });
}

}  // namespace engine
