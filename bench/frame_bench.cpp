// One frame of an idle scene: the fixed cost every frame pays (steps, delayed
// calls, slides, the display list) with nothing happening, and the heap
// allocations it makes; then a frame in which one picture changes. The
// scaled room shows whether those costs grow with objects that are hidden or
// lie off the canvas.
#include <benchmark/benchmark.h>

#include <functional>

#include "allocation_count.h"
#include "engine/ui/image.h"
#include "platform/sdl/screens.h"
#include "platform/sdl/sdl_libraries.h"
#include "platform/sim/desktop_services.h"
#include "scaled_room.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace {

int objectsIn(const engine::GameObject& o) {
    int n = 1;
    for (auto& c : o.children()) n += objectsIn(*c);
    return n;
}

// The scene after 30 s: windows slid in, the story told, nothing moving but
// what blinks. The test trace is left out: the game's own work is measured.
void frames(benchmark::State& state, const std::filesystem::path& scenes, const char* scene,
            const char* toggled = nullptr) {
    testing_support::TestGame game(scenes);
    game.world->services().trace = nullptr;
    game.world->loadScene(scene);
    game.runFor(30);
    int objects = 0;
    for (auto& root : game.world->roots()) objects += objectsIn(*root);
    auto* image = toggled ? game.object(toggled).getComponent<engine::Image>() : nullptr;
    std::uint64_t before = bench::allocations();
    for (auto _ : state) {
        if (image) image->setEnabled(!image->enabled());
        game.frame();
    }
    state.counters["objects"] = objects;
    state.counters["allocs/frame"] =
        static_cast<double>(bench::allocations() - before) / static_cast<double>(state.iterations());
    state.SetItemsProcessed(state.iterations());
}

// The menu button's picture, in sight in the room, is drawn and not in turn.
constexpr const char* kToggled = "Canvas/MenuButton";

void BM_IdleFrame(benchmark::State& state, const char* scene) { frames(state, KELO_SCENES_DIR, scene); }
BENCHMARK_CAPTURE(BM_IdleFrame, title, "kelotitle");
BENCHMARK_CAPTURE(BM_IdleFrame, room, "keloroom1");

void BM_IdleFrameScaledRoom(benchmark::State& state) { frames(state, bench::scaledScenes(), "keloroom1"); }
BENCHMARK(BM_IdleFrameScaledRoom);

void BM_OnePictureChanges(benchmark::State& state) { frames(state, KELO_SCENES_DIR, "keloroom1", kToggled); }
BENCHMARK(BM_OnePictureChanges);

// The room at rest as kelo --headless runs it: the stand-ins for the ad
// networks draw their banners over it, and the software canvas keeps every
// frame's list for a screenshot.
void BM_HeadlessRoomFrame(benchmark::State& state) {
    platform::sdl::SdlLibraries libraries(0);
    testing_support::TempDir data;
    platform::HeadlessPlatform headless;
    platform::sdl::SoftwareCanvas canvas(KELO_ASSETS_DIR, nullptr, headless.log);
    platform::sim::DesktopServices sim({{}, platform::sim::ConsentRegion::NotRequired, data.path()},
                                       &headless.mainThread, nullptr);
    platform::Services services = headless.services();
    services.screen = &canvas;
    services.renderer = &canvas;
    sim.install(services);
    engine::SceneLibrary library(KELO_SCENES_DIR);
    engine::World world(services, &library);
    world.loadScene("keloroom1");
    double now = 0;
    auto frame = [&] {
        sim.advance(now);
        world.frame(now == 0 ? 0.0f : testing_support::kFrame);
        now += testing_support::kFrame;
    };
    while (now < 30) frame();
    std::uint64_t before = bench::allocations();
    for (auto _ : state) frame();
    state.counters["allocs/frame"] =
        static_cast<double>(bench::allocations() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HeadlessRoomFrame);

void BM_OnePictureChangesScaledRoom(benchmark::State& state) {
    frames(state, bench::scaledScenes(), "keloroom1", kToggled);
}
BENCHMARK(BM_OnePictureChangesScaledRoom);

}  // namespace
