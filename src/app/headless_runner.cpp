/*
 * Steps the game frame by frame on a clock computed from the frame number, feeding it script
 * events. In runFrame() the due events go in first, then the simulated services advance, then the
 * world runs its frame, and only then are screenshots taken. runHeadless() builds what the world
 * needs, from the data folder to the drawing canvas, before the world itself, and loops until the
 * time is up or the game asks to quit.
 */
#include "app/headless_runner.h"

#include <iostream>
#include <memory>

#include "app/script.h"
#include "app/session.h"
#include "app/session_recorder.h"
#include "app/stderr_log.h"
#include "app/trace_printer.h"
#include "engine/field_codec.h"
#include "engine/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/world.h"
#include "game/kelo_flag_manager.h"
#include "platform/headless/headless_platform.h"
#include "platform/sdl/font.h"
#include "platform/sdl/screens.h"
#include "platform/sdl/sdl_libraries.h"
#include "platform/sim/desktop_services.h"

namespace app {

namespace {

// Resolves the paths of a script's call against the running world.
class WorldPaths final : public engine::FieldContext {
public:
    // Holds references only, so it must not outlive the world or the log; the line number puts
    // each failure down to its place in the script.
    WorldPaths(engine::World& world, platform::Log& log, int line) : world_(world), log_(log), line_(line) {}
    engine::GameObject* object(std::string_view path) override { return world_.findPath(path); }
    void fail(const std::string& message) override {
        log_.error("script line " + std::to_string(line_) + ": " + message);
    }

private:
    engine::World& world_;
    platform::Log& log_;
    int line_;
};

}  // namespace

// next_ only moves forward, so each event plays once, and the script must be sorted by time: an
// early event behind a later one would wait for it. The tiny margin keeps rounding from pushing an
// event that falls exactly on a frame, such as 0.05 s on frame 3, to the next one.
void ScriptPlayer::beforeFrame(double time) {
    for (; next_ < script_.size() && script_[next_].time <= time + 1e-9; ++next_) play(script_[next_]);
}

// The event is recorded before it acts, and kept in played_ so that afterFrame() can do the part
// that needs the finished frame.
void ScriptPlayer::play(const ScriptEvent& e) {
    if (recorder_) recorder_->record(e);
    before(e);
    played_.push_back(e);
}

// Clearing the list keeps a screenshot from being taken again after the next frame.
void ScriptPlayer::afterFrame() {
    for (const ScriptEvent& e : played_) after(e);
    played_.clear();
}

// Verbs with nothing to do before the frame, such as "screenshot", fall through without effect. A
// missing target is logged with its script line and the run goes on.
void ScriptPlayer::before(const ScriptEvent& e) {
    WorldPaths paths(world_, log_, e.line);
    const auto& a = e.args;
    if (e.verb == "tap" && a.size() == 2) {
        // A tap on a point that hits no button is a normal outcome, so it goes to the trace, while
        // a path without a button is logged as an error.
        if (!world_.tapAt({e.x, e.y})) world_.trace("tap", a[0] + " " + a[1] + " hit no button");
    } else if (e.verb == "tap") {
        engine::GameObject* o = world_.findPath(a[0]);
        engine::Button* b = o ? o->getComponent<engine::Button>() : nullptr;
        if (b) world_.tap(*b);
        else paths.fail("no button at \"" + a[0] + "\"");
    } else if (e.verb == "call") {
        call(a[0], paths);
    } else if (e.verb == "flag") {
        if (auto* store = world_.findComponent<game::keloFlagManager>())
            store->flags[static_cast<std::size_t>(e.flag)] = e.set;
        else paths.fail("there is no flag store to set flag " + a[0] + " in");
    } else if (e.verb == "key") {
        world_.setBackKeyDown(true);
    } else if (e.verb == "background" || e.verb == "foreground") {
        world_.applicationPause(e.verb == "background");
    } else if (e.verb == "slide") {
        engine::GameObject* o = world_.findPath(a[0]);
        engine::Slider* s = o ? o->getComponent<engine::Slider>() : nullptr;
        if (s) s->slideTo(e.value);
        else paths.fail("no slider at \"" + a[0] + "\"");
    }
}

// Runs once the frame is over, so the picture shows what the events of that frame led to.
void ScriptPlayer::after(const ScriptEvent& e) {
    if (e.verb != "screenshot") return;
    auto& screen = *world_.services().screen;
    if (!screen.writeFile(e.args[0], screen.encodePng(screen.capture())))
        log_.error("script line " + std::to_string(e.line) + ": the screenshot " + e.args[0] + " cannot be written");
}

void ScriptPlayer::call(const std::string& text, engine::FieldContext& paths) {
    std::string binding = text;
    // Only the part before the first "(" decides whether a path was given, so a slash inside the
    // arguments does not count as one. "Type.Op" has none, and gets the path of the component
    // found for that type put in front.
    if (text.substr(0, text.find('(')).find('/') == std::string::npos) {
        std::string typeName = text.substr(0, text.find('.'));
        engine::Component* target = world_.findComponent(*engine::Registry::instance().find(typeName));
        if (!target) return paths.fail("there is no active " + typeName + " to call");
        binding = target->gameObject().path() + "/" + text;
    }
    // Both forms end up as a full path here, so one parser handles them; paths looks up the
    // objects it names.
    engine::Binding resolved;
    if (engine::parseBinding(binding, resolved, paths)) world_.call(std::move(resolved));
}

void runFrame(engine::World& world, ScriptPlayer& player, platform::sim::DesktopServices& sim) {
    // Multiplying by the frame number, instead of adding up steps, keeps rounding errors from
    // growing over a long run.
    double now = static_cast<double>(world.frameCount()) * kFrameLength;
    player.beforeFrame(now);
    sim.advance(now);
    // Frame 0 runs at time 0 with no time passed; each later frame advances by one fixed step.
    world.frame(world.frameCount() == 0 ? 0.0f : static_cast<float>(kFrameLength));
    player.afterFrame();
}

int runHeadless(const Options& options, std::ostream& out) {
    // The script is read before the data folder is opened, so an exception from reading it leaves
    // that folder untouched.
    std::vector<ScriptEvent> script = options.script.empty() ? std::vector<ScriptEvent>() : readScript(options.script);
    auto scenes = openScenes(options);
    TracePrinter printer(out);
    platform::NullTrace silent;
    platform::Trace* trace = options.trace ? static_cast<platform::Trace*>(&printer) : &silent;
    platform::HeadlessPlatform platform(trace);
    std::filesystem::path data = dataFolder(options);
    StderrLog storeLog("kelo", &platform.log);  // a save moved aside is news without --trace too
    DataStore store = openDataFolder(data, storeLog);
    platform.preferences = std::move(store.preferences);
    platform.device.data = data;
    platform.device.cache = store.cache;
    // Without --lang this run takes "en" and does not ask the system, so its result does not
    // depend on the machine.
    platform.device.language = platform::languageFromLocale(options.lang.empty() ? "en" : options.lang);
    // The result can be ignored because parseOptions() has already refused a --platform name that
    // does not parse.
    platform::parseOsPlatform(options.platform, platform.device.os);

    // Screenshots are real pictures of the frame, drawn without a display.
    platform::sdl::SdlLibraries libraries(0);
    std::unique_ptr<platform::sdl::Font> font = platform::sdl::openGameFont(platform.device.language, platform.log);
    // The font may be null here; in that case the platform's own font metrics stay in the services
    // below.
    platform::sdl::SoftwareCanvas canvas(assetsFolder(options), font.get(), platform.log, 1080, 1920,
                                         options.pictureMemory.value_or(platform::sdl::Painter::kDefaultPictureBudget));
    platform::sim::DesktopServices sim({options.ads, options.consent, data}, &platform.mainThread, trace);
    // The world is built from these services, so the canvas, the font and the simulated services
    // have to be in place before it.
    platform::Services services = platform.services();
    services.screen = &canvas;
    services.renderer = &canvas;
    if (font) services.fonts = font.get();
    sim.install(services);

    engine::World world(services, scenes.get());
    printer.attach(world);
    if (options.trace) world.setObserver(&printer);
    // Stays empty without --record, and the player then gets a null pointer and records nothing.
    std::optional<SessionRecorder> recorder;
    if (!options.record.empty()) recorder.emplace(options.record, world, options.startArgs);
    ScriptPlayer player(world, platform.log, std::move(script), recorder ? &*recorder : nullptr);
    try {
        openStartScene(world, options);
        // The end is inclusive: --seconds 1 runs frames 0 to 60, 61 in all, and --seconds 0 still
        // runs one.
        while (static_cast<double>(world.frameCount()) * kFrameLength <= options.seconds + 1e-9) {
            runFrame(world, player, sim);
            // Asked after the whole frame, so the screenshots of the frame that quits are still
            // written.
            if (platform.device.quitRequested()) {
                world.trace("quit", "");
                break;
            }
        }
    } catch (const engine::SceneError& e) {
        std::cerr << "kelo: " << e.what() << "\n";
        return 1;
    }
    // Reached when time runs out or the game quits; a scene error returns above without finishing
    // the recording.
    if (recorder) recorder->finish();
    return 0;
}

}  // namespace app
