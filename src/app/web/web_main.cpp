// The game in a browser: the window's game on a canvas that fills the page,
// one frame per animation frame of the browser. The page hands its query as
// the command line (?lang=ja&trace is --lang ja --trace); the scene files,
// pictures, sounds and font come in parts (web/pre.js): the program starts
// with those of the first scenes, and the data folder is kept in IndexedDB.

#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/options.h"
#include "app/session.h"
#include "app/trace_printer.h"
#include "app/window_runner.h"
#include "engine/world.h"
#include "platform/sdl/font.h"
#include "platform/sdl/screens.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/sdl_libraries.h"
#include "platform/sdl/sdl_log.h"
#include "platform/sim/desktop_services.h"
#include "platform/web/browser.h"
#include "platform/web/synced_preferences.h"
#include "platform/web/web_share_sheet.h"

namespace {

// Where the page's packed files are (web/web.cmake packs them there) and
// where the data folder is mounted (web/pre.js).
constexpr const char* kScenes = "/scenes";
constexpr const char* kAssets = "/assets";
constexpr const char* kFonts = "/fonts";
constexpr const char* kData = "/data";

platform::Language pageLanguage(const app::Options& options) {
    return platform::sdl::languageOfSystemLocale(options.lang.empty() ? platform::sdl::preferredLocale()
                                                                      : options.lang);
}

// The cut of the language's face that web/web.cmake packs.
platform::sdl::FontFile pageFont(platform::Language language) {
    return {std::string(kFonts) + "/game-" + std::string(platform::sdl::webFontName(language)) + ".ttf", 0};
}

// A stall (a tab in the background, a debugger) must not fast-forward the game.
constexpr double kLongestFrame = 0.1;

using Window = std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)>;
using Drawing = std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)>;

platform::OsPlatform osPlatform(const app::Options& options) {
    platform::OsPlatform os = platform::web::userAgentPlatform();
    if (options.platformGiven) platform::parseOsPlatform(options.platform, os);
    return os;
}

// The data folder's store, synced to the browser's storage after every save.
app::DataStore syncedDataFolder(platform::Log& log) {
    app::DataStore store = app::openDataFolder(kData, log);
    store.preferences =
        std::make_unique<platform::web::SyncedPreferences>(std::move(store.preferences), platform::web::syncDataFolder);
    return store;
}

// Everything the game needs for as long as the page shows it. It lives on
// the heap: main() returns to the browser once the frames are scheduled.
class WebGame {
public:
    explicit WebGame(const app::Options& options)
        : scenes_(app::openScenes(options)),
          libraries_(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER),
          printer_(std::cout),
          trace_(options.trace ? static_cast<platform::Trace*>(&printer_) : &silent_),
          log_(options.trace ? trace_ : nullptr),
          store_(syncedDataFolder(log_)),
          font_(pageFont(pageLanguage(options))),
          window_(openWindow()),
          drawing_(openDrawing()),
          renderer_(drawing_.get(), kAssets, &font_, log_, platform::sdl::Painter::kDefaultPictureBudget, &late_),
          audio_(kAssets, log_, &late_),
          device_(log_, pageLanguage(options), osPlatform(options), kData, store_.cache, platform::web::openInNewTab),
          sim_({options.ads, options.consent, kData}, &mainThread_, trace_),
          shareSheet_(sim_.shareSheet),
          world_(services(), scenes_.get()),
          input_(world_) {
        if (options.trace) {
            printer_.attach(world_);
            world_.setObserver(&printer_);
        }
        // Only Android has a back key; elsewhere the browser's back leaves the page as usual.
        if (device_.platform() == platform::OsPlatform::Android) platform::web::catchBackButton();
        world_.loadScene(options.startScene);
        last_ = SDL_GetPerformanceCounter();
    }

    // One frame: the browser's events since the last, then the game's step.
    // False once the game has quit.
    bool frame() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            asAppEvent(event);
            int w = 0, h = 0;
            SDL_GetWindowSize(window_.get(), &w, &h);
            switch (input_.handle(event, w, h)) {
                case app::WindowInput::Action::Quit: return false;
                case app::WindowInput::Action::Redraw: renderer_.invalidate(); break;
                case app::WindowInput::Action::ToggleFullScreen:  // the browser's own key
                case app::WindowInput::Action::Reload:            // authors reload in the desktop window
                case app::WindowInput::Action::Screenshot:
                case app::WindowInput::Action::None: break;
            }
        }
        Uint64 now = SDL_GetPerformanceCounter();
        double dt = std::min(static_cast<double>(now - last_) / static_cast<double>(SDL_GetPerformanceFrequency()),
                             kLongestFrame);
        last_ = now;
        sim_.advance(world_.preciseTime() + dt);
        world_.frame(static_cast<float>(dt));
        return !device_.quitRequested();
    }

private:
    // The canvas takes its size from the page; a window of 1 x 1 tells SDL so
    // (it follows the canvas whenever the two differ) and gets the full pixel
    // density of the screen.
    static Window openWindow() {
        Window window(
            SDL_CreateWindow("The Clockmaker's House", 0, 0, 1, 1, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
            SDL_DestroyWindow);
        if (!window) throw std::runtime_error(std::string("The canvas cannot be opened: ") + SDL_GetError() + ".");
        return window;
    }

    // Without WebGL, SDL draws in software and copies each frame to the canvas.
    Drawing openDrawing() {
        Drawing drawing(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED), SDL_DestroyRenderer);
        if (!drawing) drawing.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
        if (!drawing) throw std::runtime_error(std::string("The canvas cannot be drawn in: ") + SDL_GetError() + ".");
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(drawing.get(), &info);
        log_.info(std::string("Drawing with SDL's ") + info.name + " renderer.");
        return drawing;
    }

    // A tab hidden or shown is the phone app going to the background and back.
    static void asAppEvent(SDL_Event& event) {
        if (event.type != SDL_WINDOWEVENT) return;
        if (event.window.event == SDL_WINDOWEVENT_HIDDEN) event.type = SDL_APP_WILLENTERBACKGROUND;
        if (event.window.event == SDL_WINDOWEVENT_SHOWN) event.type = SDL_APP_DIDENTERFOREGROUND;
    }

    platform::Services services() {
        platform::Services s;
        s.log = &log_;
        s.trace = trace_;
        s.preferences = store_.preferences.get();
        s.audio = &audio_;
        s.device = &device_;
        s.screen = &renderer_;
        s.fonts = &font_;
        s.renderer = &renderer_;
        s.mainThread = &mainThread_;
        sim_.install(s);  // the ad networks, the consent form and the game's share sheet
        s.shareSheet = &shareSheet_;
        return s;
    }

    std::unique_ptr<engine::SceneLibrary> scenes_;
    platform::sdl::SdlLibraries libraries_;
    app::TracePrinter printer_;
    platform::NullTrace silent_;
    platform::Trace* trace_;
    platform::sdl::SdlLog log_;
    app::DataStore store_;
    platform::sdl::Font font_;
    Window window_;
    Drawing drawing_;  // goes before the window
    platform::web::PageFiles late_;
    platform::sdl::WindowRenderer renderer_;
    platform::sdl::SdlAudio audio_;
    platform::sdl::SdlDevice device_;
    platform::MainThreadQueue mainThread_;
    platform::sim::DesktopServices sim_;
    platform::web::WebShareSheet shareSheet_;
    engine::World world_;
    app::WindowInput input_;
    Uint64 last_ = 0;
};

WebGame* game = nullptr;

void stop(const std::string& sentence) {
    std::cerr << "kelo: " << sentence << "\n";
    platform::web::showFailure(sentence);
}

void frame() {
    static bool shown = false;
    try {
        bool playing = game->frame();
        if (!shown) platform::web::firstFrameShown();
        shown = true;
        if (playing) return;
        emscripten_cancel_main_loop();
        platform::web::leavePage();
    } catch (const std::exception& e) {
        emscripten_cancel_main_loop();
        stop(e.what());
    }
}

}  // namespace

int main(int argc, char** argv) {
    platform::web::logToConsole();
    try {
        app::Options options = app::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
        if (options.mode != app::Mode::Play) throw app::UsageError("The page only plays the game.");
        options.scenesDir = kScenes;
        game = new WebGame(options);
    } catch (const std::exception& e) {
        stop(e.what());
        return 1;
    }
    emscripten_set_main_loop(frame, 0, false);
    return 0;
}
