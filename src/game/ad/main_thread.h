#pragma once

#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/errors.h"
#include "engine/ref.h"
#include "platform/main_thread_queue.h"
#include "platform/platform.h"

namespace game {

// Turns `work(answers...)` into a callback that an SDK may call from any
// thread. The answers are copied into a job posted to the main-thread queue,
// which the frame loop runs at the start of a frame. Without a queue (a
// platform that answers on the main thread) it runs at once.
template <class Work>
auto onMainThread(platform::MainThreadQueue* queue, Work work) {
    return [queue, work](auto&&... answers) {
        auto job = [work, saved = std::make_tuple(std::decay_t<decltype(answers)>(answers)...)]() {
            std::apply(work, saved);
        };
        if (queue) queue->post(std::move(job));
        else job();
    };
}

// The same for `work(component, answers...)`: it runs only if the component
// still exists, so a component's fields are only ever written by the frame loop.
template <class C, class Work>
auto onMainThread(platform::MainThreadQueue* queue, C& component, Work work) {
    return onMainThread(queue, [target = engine::Ref<C>(&component), work](const auto&... answers) {
        if (C* c = target.get()) std::invoke(work, *c, answers...);
    });
}

// The same for a step that only asks the SDKs and writes the log,
// `step(services, answers...)`: it runs in whichever scene is open when the
// answer comes, as the consent form may outlast the scene that asked for it.
template <auto step>
auto onMainThreadInAnyScene(const platform::Services& services) {
    return onMainThread(services.mainThread, [services](const auto&... answers) { step(services, answers...); });
}

// The SDK a step needs. A platform that has none stops the step as a
// missing reference does (one log line) instead of crashing the game.
template <class Sdk>
Sdk& sdk(Sdk* service, const char* name) {
    if (!service) throw engine::MissingReference(std::string("this platform has no ") + name);
    return *service;
}

}  // namespace game
