#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/main_thread_queue.h"
#include "platform/sim/sim_settings.h"
#include "platform/trace.h"

namespace platform::sim {

// What the simulated SDKs share: the game clock the runner hands them each
// frame, the answers waiting for their latency, the seeded draw that decides
// each fill, and the "ad" trace. Answers go out through the main-thread queue,
// as a real SDK's callbacks would arrive from outside the frame loop.
class SimNetwork {
public:
    SimNetwork(const AdNetworkSettings& settings, MainThreadQueue* queue, Trace* trace);

    // Posts every answer whose time has come by `now` (game seconds).
    void advance(double now);
    double now() const { return now_; }
    // No answer is waiting for its latency.
    bool idle() const { return pending_.empty(); }
    // Answers after the network's latency.
    void later(std::function<void()> answer);
    // Answers at the start of the next frame.
    void soon(std::function<void()> answer);
    // The outcome of one load: none for a fill, else the failure's kind
    // ("network", "internal", "invalid", "no-fill").
    std::optional<std::string> drawLoadOutcome();
    void trace(const std::string& details) const;

    const AdNetworkSettings& settings() const { return settings_; }

private:
    struct Pending {
        double due;
        std::function<void()> answer;
    };
    AdNetworkSettings settings_;
    MainThreadQueue* queue_;
    Trace* trace_;
    std::mt19937 random_;
    double now_ = 0;
    std::vector<Pending> pending_;
};

}  // namespace platform::sim
