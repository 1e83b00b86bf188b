#include "app/window_runner.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <iostream>
#include <memory>
#include <optional>

#include "app/author_overlay.h"
#include "app/headless_runner.h"
#include "app/reload.h"
#include "app/script.h"
#include "app/session.h"
#include "app/trace_printer.h"
#include "engine/format.h"
#include "engine/ui/display_list.h"
#include "platform/sdl/font.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/painter.h"
#include "platform/sdl/screens.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/sdl_libraries.h"
#include "platform/sdl/sdl_log.h"
#include "platform/sim/desktop_services.h"

namespace app {

namespace {

// A stall (a dragged window, a debugger) must not fast-forward the game.
constexpr double kLongestFrame = 0.1;
constexpr const char* kNoDisplay = "There is no display to open the window on; kelo --headless runs without one.";

platform::sdl::Point canvasPoint(float x, float y, int width, int height) {
    return platform::sdl::Letterbox::fit(width, height).toCanvas(x, y);
}

// Whatever the window was made with, its SDL objects go before SDL_Quit.
struct SdlWindow {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    ~SdlWindow() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
};

// Portrait, as large as nine tenths of the screen allows.
void windowSize(int& width, int& height) {
    SDL_Rect usable{0, 0, 1080, 1920};
    SDL_GetDisplayUsableBounds(0, &usable);
    float scale =
        std::min(usable.w * 0.9f / platform::sdl::kCanvasWidth, usable.h * 0.9f / platform::sdl::kCanvasHeight);
    scale = std::min(scale, 1.0f);
    width = static_cast<int>(platform::sdl::kCanvasWidth * scale);
    height = static_cast<int>(platform::sdl::kCanvasHeight * scale);
}

platform::Language systemLanguage(const Options& options) {
    return platform::sdl::languageOfSystemLocale(options.lang.empty() ? platform::sdl::preferredLocale()
                                                                      : options.lang);
}

// Pictures take blocks of megabytes, each mapped on its own so that it goes
// back to the system when the painter lets the picture go. glibc would
// otherwise raise this threshold after the first such block is freed and keep
// the later ones in its heap, so that memory would only ever grow.
void returnBigBlocksWhenFreed() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

platform::OsPlatform osPlatform(const Options& options) {
    platform::OsPlatform os = platform::sdl::osPlatformOf(SDL_GetPlatform());
    if (options.platformGiven) platform::parseOsPlatform(options.platform, os);
    return os;
}

// Set by SIGUSR1, read by the loop: a handler may do no more.
volatile std::sig_atomic_t reloadRequested = 0;

// Steps the game in whole frames of kFrameLength, as many as real time has
// made due, so that the game's time is a count of frames and a session
// recorded here replays headless frame for frame. A stall (a dragged window,
// a debugger) is caught up by kLongestFrame at most.
class FrameClock {
public:
    FrameClock() : start_(SDL_GetPerformanceCounter()) {}

    int framesDue() {
        auto late = static_cast<std::uint64_t>(elapsed() / kFrameLength) + 1;
        auto behind = late > ran_ ? late - ran_ : 0;
        if (behind > kCatchUp) {
            start_ += static_cast<Uint64>(static_cast<double>(behind - kCatchUp) * kFrameLength * ticks_);
            behind = kCatchUp;
        }
        ran_ += behind;
        return static_cast<int>(behind);
    }
    // Presents are skipped while the picture stands still, so vertical sync
    // alone would not pace the frames: this does.
    void waitForNext() const {
        double wait = static_cast<double>(ran_) * kFrameLength - elapsed();
        if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
    }
    // Time spent minimised is not played: the game goes on from where it stopped.
    void skipTimeAway() {
        start_ = SDL_GetPerformanceCounter() - static_cast<Uint64>(static_cast<double>(ran_) * kFrameLength * ticks_);
    }

private:
    static constexpr std::uint64_t kCatchUp = static_cast<std::uint64_t>(kLongestFrame / kFrameLength);
    double elapsed() const { return static_cast<double>(SDL_GetPerformanceCounter() - start_) / ticks_; }

    double ticks_ = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 start_;
    std::uint64_t ran_ = 0;  // frames due so far
};

ScriptEvent screenshotEvent(std::string file) {
    ScriptEvent e;
    e.verb = "screenshot";
    e.args = {std::move(file)};
    return e;
}

}  // namespace

WindowInput::WindowInput(engine::World& world, SessionRecorder* recorder)
    : world_(world), recorder_(recorder), missed_(world) {
    // Under the device's own overlays: the mark belongs to the game's canvas.
    auto& overlays = world_.services().overlays;
    overlays.insert(overlays.begin(), &missed_);
}

WindowInput::~WindowInput() { std::erase(world_.services().overlays, &missed_); }

WindowInput::Action WindowInput::handle(const SDL_Event& event, int width, int height) {
    switch (event.type) {
        case SDL_QUIT: return Action::Quit;
        case SDL_MOUSEBUTTONDOWN:
            // Touches arrive as finger events; a mouse copy of them would tap twice.
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID)
                press(static_cast<float>(event.button.x), static_cast<float>(event.button.y), width, height);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID && (event.motion.state & SDL_BUTTON_LMASK))
                drag(static_cast<float>(event.motion.x), width, height);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) grabbed_ = nullptr;
            break;
        case SDL_FINGERDOWN:
            press(event.tfinger.x * static_cast<float>(width), event.tfinger.y * static_cast<float>(height), width,
                  height);
            break;
        case SDL_FINGERMOTION: drag(event.tfinger.x * static_cast<float>(width), width, height); break;
        case SDL_FINGERUP: grabbed_ = nullptr; break;
        case SDL_KEYDOWN:
            if (event.key.repeat) break;
            switch (event.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_AC_BACK:
                    world_.setBackKeyDown(true);
                    record("key back");
                    break;
                case SDLK_F5: return Action::Reload;
                case SDLK_F11: return Action::ToggleFullScreen;
                case SDLK_F12: return Action::Screenshot;
                case SDLK_F9:
                    pause(true);
                    pause(false);
                    break;
                default: break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND: pause(true); break;
        case SDL_APP_DIDENTERFOREGROUND: pause(false); return Action::Redraw;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimised_ = true;
                    pause(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    if (minimised_) {
                        minimised_ = false;
                        pause(false);
                    }
                    return Action::Redraw;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_MAXIMIZED: return Action::Redraw;
                default: break;
            }
            break;
        default: break;
    }
    return Action::None;
}

void WindowInput::press(float x, float y, int width, int height) {
    platform::sdl::Point p = canvasPoint(x, y, width, height);
    if (!platform::sdl::Letterbox::fit(width, height).onCanvas(p)) return;  // on a black bar
    engine::Vec2 point{p.x, p.y};
    if (engine::Slider* slider = engine::sliderAt(world_, point)) {
        grabbed_ = slider;
        drag(x, width, height);
        return;
    }
    if (!world_.tapAt(point)) missed_.show(point);
    record("tap " + engine::formatNumber(point.x) + " " + engine::formatNumber(point.y));
}

// Recorded as the value it gives, which a replay sets whatever the window's size.
void WindowInput::drag(float x, int width, int height) {
    engine::Slider* slider = grabbed_.get();
    if (!slider) return;
    float before = slider->value();
    slider->slideToPoint(canvasPoint(x, 0, width, height).x);
    if (slider->value() != before)
        record("slide " + slider->gameObject().path() + " " + engine::formatNumber(slider->value()));
}

// Each change is told once: a minimised window that also reports going to
// the background pauses the game one time.
void WindowInput::pause(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    world_.applicationPause(paused);
    record(paused ? "background" : "foreground");
}

void WindowInput::record(const std::string& event) {
    if (recorder_) recorder_->record(event);
}

int runWindow(const Options& options) {
    returnBigBlocksWhenFreed();
    // From the start, so that a reload asked for while the game loads is done once it has.
    std::signal(SIGUSR1, [](int) { reloadRequested = 1; });
    std::vector<ScriptEvent> script = options.script.empty() ? std::vector<ScriptEvent>() : readScript(options.script);
    auto scenes = openScenes(options);
    std::optional<platform::sdl::SdlLibraries> libraries;
    try {
        libraries.emplace(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    } catch (const std::runtime_error&) {
        throw UsageError(kNoDisplay);
    }
    // Without a display SDL falls back to drawing nowhere; a window nobody sees is no game.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) throw UsageError(kNoDisplay);
    TracePrinter printer(std::cout);
    platform::NullTrace silent;
    platform::Trace& trace = options.trace ? static_cast<platform::Trace&>(printer) : silent;
    platform::sdl::SdlLog log;

    std::filesystem::path data = options.dataDir.empty() ? platform::sdl::preferencesFolder() : options.dataDir;
    if (data.empty()) data = dataFolder(options);
    DataStore store = openDataFolder(data, log);
    std::filesystem::path assets = assetsFolder(options);

    platform::Language language = systemLanguage(options);
    std::unique_ptr<platform::sdl::Font> font = platform::sdl::openGameFont(language, log);

    // Made before the window, so that the window has closed by the time audio shuts down.
    platform::sdl::SdlAudio audio(assets, log);

    int width = 0, height = 0;
    windowSize(width, height);
    SdlWindow sdl;
    sdl.window = SDL_CreateWindow("The Clockmaker's House", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                  height, SDL_WINDOW_RESIZABLE);
    if (!sdl.window) throw std::runtime_error(std::string("The window cannot be opened: ") + SDL_GetError() + ".");
    sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdl.renderer) sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl.renderer) throw std::runtime_error(std::string("The window cannot be drawn in: ") + SDL_GetError() + ".");

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(sdl.renderer, &info);
    log.info(std::string("Drawing with SDL's ") + driver + " video and " + info.name + " renderer" +
             (info.flags & SDL_RENDERER_PRESENTVSYNC ? ", vertical sync on." : ", 60 frames a second at most."));

    platform::sdl::WindowRenderer renderer(
        sdl.renderer, assets, font.get(), log,
        options.pictureMemory.value_or(platform::sdl::Painter::kDefaultPictureBudget));
    platform::sdl::SdlDevice device(log, language, osPlatform(options), data, store.cache);
    platform::MainThreadQueue mainThread;
    platform::sim::DesktopServices sim({options.ads, options.consent, data}, &mainThread, &trace);
    platform::EstimatedFontMetrics estimate;

    platform::Services services;
    services.log = &log;
    services.trace = &trace;
    services.preferences = store.preferences.get();
    services.audio = &audio;
    services.device = &device;
    services.screen = &renderer;
    services.fonts = font ? static_cast<platform::FontMetrics*>(font.get()) : &estimate;
    services.renderer = &renderer;
    services.mainThread = &mainThread;
    sim.install(services);  // the ad networks, the consent form and the share sheet, drawn as overlays
    // The desktop share sheet hands the picture to the file viewer (SDL starts it
    // without a shell) and the store link to the clipboard.
    sim.shareSheet.openFile = [&log](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0)
            log.error("The shared picture cannot be opened: " + std::string(SDL_GetError()));
    };
    sim.shareSheet.copyText = [&log](const std::string& text) {
        if (SDL_SetClipboardText(text.c_str()) != 0)
            log.error("The link cannot be copied to the clipboard: " + std::string(SDL_GetError()));
    };

    engine::World world(services, scenes.get());
    printer.attach(world);
    if (options.trace) world.setObserver(&printer);
    AuthorOverlay authoring(world);  // F1 and F2, over everything else
    world.services().overlays.push_back(&authoring);
    std::optional<SessionRecorder> recorder;
    if (!options.record.empty()) recorder.emplace(options.record, world, options.startArgs);
    WindowInput input(world, recorder ? &*recorder : nullptr);
    // A script plays here too, in frames as they come: demos, and screenshots of the window.
    ScriptPlayer player(world, log, std::move(script), recorder ? &*recorder : nullptr);
    openStartScene(world, options);

    // F5, or SIGUSR1 from scripts/author: the scene files read again, and the
    // pictures and sounds whose files changed.
    auto reload = [&] {
        try {
            scenes = reloadScene(world, options);
        } catch (const std::exception& e) {
            log.error(std::string("The scenes were not reloaded: ") + e.what());
            return;
        }
        renderer.forgetChangedPictures();
        audio.forgetChanged();
        log.info("Reloaded the scene " + world.sceneName() + ", keeping the flags and the view.");
    };
    FrameClock clock;
    bool fullScreen = false, quit = false;
    while (!quit) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_KEYDOWN && !event.key.repeat &&
                (event.key.keysym.sym == SDLK_F1 || event.key.keysym.sym == SDLK_F2)) {
                if (event.key.keysym.sym == SDLK_F1) authoring.toggleInfo();
                else authoring.toggleOutlines();
                renderer.invalidate();
                continue;
            }
            int w = 0, h = 0;
            SDL_GetWindowSize(sdl.window, &w, &h);
            switch (input.handle(event, w, h)) {
                case WindowInput::Action::Quit: quit = true; break;
                case WindowInput::Action::ToggleFullScreen:
                    fullScreen = !fullScreen;
                    SDL_SetWindowFullscreen(sdl.window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
                    renderer.invalidate();
                    break;
                case WindowInput::Action::Redraw: renderer.invalidate(); break;
                case WindowInput::Action::Reload: reload(); break;
                case WindowInput::Action::Screenshot:
                    player.play(screenshotEvent("kelo-" + std::to_string(world.frameCount()) + ".png"));
                    break;
                case WindowInput::Action::None: break;
            }
        }
        if (quit) break;
        if (reloadRequested) {
            reloadRequested = 0;
            reload();
        }
        if (input.minimised()) {
            // Like a phone app in the background: no frames until it comes back.
            SDL_WaitEventTimeout(nullptr, 200);
            clock.skipTimeAway();
            continue;
        }
        int frames = clock.framesDue();
        if (frames == 0) {
            clock.waitForNext();
            continue;
        }
        for (int i = 0; i < frames && !quit; ++i) {
            runFrame(world, player, sim);
            // The frames of a headless run of as many seconds.
            quit = device.quitRequested() ||
                   (options.secondsGiven &&
                    static_cast<double>(world.frameCount()) * kFrameLength > options.seconds + 1e-9);
        }
    }
    if (recorder) recorder->finish();
    return 0;
}

}  // namespace app
