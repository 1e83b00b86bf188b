// One frame of an idle scene: the fixed cost every frame pays (steps, delayed
// calls, slides, the display list) with nothing happening.
#include <benchmark/benchmark.h>

#include "support/test_game.h"

namespace {

void BM_IdleFrame(benchmark::State& state, const char* scene) {
    testing_support::TestGame game;
    game.world->loadScene(scene);
    game.runFor(1);
    for (auto _ : state) game.frame();
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(BM_IdleFrame, title, "kelotitle");
BENCHMARK_CAPTURE(BM_IdleFrame, room, "keloroom1");

}  // namespace
