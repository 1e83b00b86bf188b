/*
 * Holds answers back until the game clock reaches their due time, then passes them to the
 * main-thread queue. later() counts the latency from the time of the last advance(), and advance()
 * hands ripe answers to soon(), which runs them on the spot when there is no queue.
 */
#include "platform/sim/sim_network.h"

#include <algorithm>

namespace platform::sim {

SimNetwork::SimNetwork(const AdNetworkSettings& settings, MainThreadQueue* queue, Trace* trace)
    : settings_(settings), queue_(queue), trace_(trace), random_(settings.seed) {}

void SimNetwork::advance(double now) {
    now_ = now;
    std::vector<Pending> due;
    // Stable, so answers due together keep their order; the margin absorbs rounding, as 0.1 + 0.2
    // lands just above 0.3.
    auto split =
        std::stable_partition(pending_.begin(), pending_.end(), [&](const Pending& p) { return p.due > now + 1e-9; });
    std::move(split, pending_.end(), std::back_inserter(due));
    pending_.erase(split, pending_.end());
    // By now the ripe answers have left pending_, so one that runs at once may call later().
    for (auto& p : due) soon(std::move(p.answer));
}

void SimNetwork::later(std::function<void()> answer) {
    pending_.push_back({now_ + settings_.latency, std::move(answer)});
}

void SimNetwork::soon(std::function<void()> answer) {
    if (queue_) queue_->post(std::move(answer));
    else answer();
}

std::optional<std::string> SimNetwork::drawLoadOutcome() {
    // The draw is made for every load, so a run's sequence of fills depends on the seed alone.
    double roll = static_cast<double>(random_()) / 4294967296.0;
    if (!settings_.fail.empty()) return settings_.fail;
    // The roll stays below 1, so a fill of 1 never fails here and 0 always does.
    if (roll >= settings_.fill) return "no-fill";
    return std::nullopt;
}

void SimNetwork::trace(const std::string& details) const {
    if (trace_) trace_->event("ad", details);
}

}  // namespace platform::sim
