#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace platform {

// Callbacks of SDKs may come from their own threads; they are posted here and
// run on the main thread at the start of the next frame, so game objects are
// only ever touched by the frame loop.
class MainThreadQueue {
public:
    void post(std::function<void()> work) {
        std::lock_guard lock(mutex_);
        pending_.push_back(std::move(work));
    }
    // Takes everything posted so far; what is posted meanwhile waits for the next call.
    std::vector<std::function<void()>> take() {
        std::lock_guard lock(mutex_);
        return std::exchange(pending_, {});
    }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace platform
