#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/scene_file.h"
#include "engine/world.h"
#include "game/kelo_flag_manager.h"
#include "platform/headless/headless_platform.h"
#include "scaled_room.h"

namespace {

// The room scene running on the headless platform, the way the game runs it.
struct RoomWorld {
    explicit RoomWorld(const std::filesystem::path& scenes = KELO_SCENES_DIR)
        : library(scenes), world(platform.services(), &library) {
        world.loadScene("keloroom1");
        world.frame(0);
    }
    platform::HeadlessPlatform platform;
    engine::SceneLibrary library;
    engine::World world;
};

// One frame of the room with a game in progress: every per-frame picture
// check (icons, first-form pictures, the thirty room pictures) runs.
void BM_RoomFrame(benchmark::State& state) {
    RoomWorld room;
    auto& flags = game::keloFlagManager::Instance().flags;
    for (int f : {1, 2, 3, 7, 78, 79, 80, 89, 90, 104, 109, 111, 113, 114, 117, 124, 126, 128}) flags[f] = true;
    for (auto _ : state) room.world.frame(1.0f / 60);
}
BENCHMARK(BM_RoomFrame);

// Loading the room scene: all views, close-ups, locks and bindings resolved,
// the old room's objects destroyed first.
void BM_RoomLoad(benchmark::State& state) {
    RoomWorld room;
    for (auto _ : state) room.world.loadScene("keloroom1");
}
BENCHMARK(BM_RoomLoad)->Unit(benchmark::kMillisecond);

void BM_RoomLoadScaled(benchmark::State& state) {
    RoomWorld room(bench::scaledScenes());
    for (auto _ : state) room.world.loadScene("keloroom1");
}
BENCHMARK(BM_RoomLoadScaled)->Unit(benchmark::kMillisecond);

}  // namespace
