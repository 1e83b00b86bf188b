#pragma once

#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/errors.h"
#include "engine/ref.h"
#include "platform/main_thread_queue.h"

namespace game {

// Turns `work(component, answers...)` into a callback that an SDK may call
// from any thread. The answers are copied into a job posted to the main-thread
// queue; the job runs at the start of a frame, and only if the component still
// exists, so a component's fields are only ever written by the frame loop.
// Without a queue (a platform that answers on the main thread) it runs at once.
template <class C, class Work>
auto onMainThread(platform::MainThreadQueue* queue, C& component, Work work) {
    return [queue, target = engine::Ref<C>(&component), work](auto&&... answers) {
        auto job = [target, work, saved = std::make_tuple(std::decay_t<decltype(answers)>(answers)...)]() {
            if (C* c = target.get()) std::apply([&](const auto&... a) { std::invoke(work, *c, a...); }, saved);
        };
        if (queue) queue->post(std::move(job));
        else job();
    };
}

// The SDK a step needs. A platform that has none stops the step as a
// missing reference does (one log line) instead of crashing the game.
template <class Sdk>
Sdk& sdk(Sdk* service, const char* name) {
    if (!service) throw engine::MissingReference(std::string("this platform has no ") + name);
    return *service;
}

}  // namespace game
