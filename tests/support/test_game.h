#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene_file.h"
#include "engine/world.h"
#include "platform/headless/headless_platform.h"

namespace testing_support {

inline constexpr float kFrame = 1.0f / 60.0f;

// Keeps every trace event with the game time it happened at.
class RecordingTrace final : public platform::Trace {
public:
    struct Event {
        double time;
        std::string kind, details;
    };
    void event(std::string_view kind, std::string_view details) override {
        events.push_back({world ? world->preciseTime() : 0, std::string(kind), std::string(details)});
    }
    // The time of the first event of that kind and details, or -1.
    double timeOf(std::string_view kind, std::string_view details) const {
        for (auto& e : events)
            if (e.kind == kind && e.details == details) return e.time;
        return -1;
    }
    std::vector<std::string> kinds(std::string_view kind) const {
        std::vector<std::string> out;
        for (auto& e : events)
            if (e.kind == kind) out.push_back(e.details);
        return out;
    }
    const engine::World* world = nullptr;
    std::vector<Event> events;
};

// A world on the headless platform, over a folder of scene files (the
// shipped ones unless told otherwise), stepped at 1/60 s like the runner.
class TestGame {
public:
    explicit TestGame(std::filesystem::path scenes = KELO_SCENES_DIR,
                      std::unique_ptr<platform::Preferences> preferences = nullptr)
        : platform(&trace, std::move(preferences)),
          library(std::make_unique<engine::SceneLibrary>(std::move(scenes))),
          world(std::make_unique<engine::World>(platform.services(), library.get())) {
        trace.world = world.get();
    }

    // The first frame has no length; every later one is 1/60 s.
    void frame() { world->frame(world->frameCount() == 0 ? 0.0f : kFrame); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Frames until the clock has reached `seconds` (time since start).
    void runUntil(double seconds) {
        while (world->frameCount() == 0 || world->preciseTime() < seconds - 1e-9) frame();
    }
    void runFor(double seconds) { runUntil(world->preciseTime() + seconds); }

    template <class T>
    T& component() {
        T* c = world->findComponent<T>();
        if (!c) throw std::runtime_error("no active component of the asked type");
        return *c;
    }
    engine::GameObject& object(const std::string& path) {
        engine::GameObject* o = world->findPath(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    // Taps the button on the object at `path` and runs the frame that handles it.
    void tap(const std::string& path);

    RecordingTrace trace;  // before the platform, which reports to it
    platform::HeadlessPlatform platform;
    std::unique_ptr<engine::SceneLibrary> library;
    std::unique_ptr<engine::World> world;
};

}  // namespace testing_support
