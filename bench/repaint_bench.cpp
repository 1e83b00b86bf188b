// A repainted room frame: the room at its start, the story window's text
// being revealed letter by letter, so that every frame differs from the last
// and is painted in full, on SDL's software renderer at the window's size.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <optional>

#include "engine/scene_file.h"
#include "engine/world.h"
#include "platform/headless/headless_platform.h"
#include "platform/sdl/font.h"
#include "platform/sdl/painter.h"
#include "platform/sdl/sdl_libraries.h"

namespace {

constexpr int kWidth = 972, kHeight = 1728;  // the window on a 1080 x 1920 screen

class PaintingRenderer final : public platform::Renderer {
public:
    explicit PaintingRenderer(platform::sdl::Painter& painter) : painter_(painter) {}
    void draw(const platform::DisplayList& list) override { painter_.paint(list); }
    void present() override {}

private:
    platform::sdl::Painter& painter_;
};

void BM_RepaintRoomFrame(benchmark::State& state) {
    platform::sdl::SdlLibraries libraries(0);
    auto file = platform::sdl::findGameFont(platform::Language::English);
    if (!file) return state.SkipWithError("no font");
    platform::sdl::Font font(*file);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    {
        platform::HeadlessPlatform headless;
        platform::sdl::Painter painter(sdl, KELO_ASSETS_DIR, &font, headless.log);
        PaintingRenderer renderer(painter);
        engine::SceneLibrary library(KELO_SCENES_DIR);
        platform::Services services = headless.services();
        services.fonts = &font;
        services.renderer = &renderer;
        engine::World world(services, &library);
        world.loadScene("keloroom1");
        for (int i = 0; i < 60; ++i) world.frame(1.0f / 60);  // the story window has slid in
        for (auto _ : state) world.frame(1.0f / 60);
        const platform::sdl::PaintStats& paint = painter.lastPaint();
        state.counters["items"] = paint.items;
        state.counters["calls"] = paint.calls;
        state.counters["letters"] = paint.letters;
        state.counters["canvases"] = paint.pictureArea;
        state.counters["listed"] = static_cast<double>(world.displayList().items.size());
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_RepaintRoomFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
