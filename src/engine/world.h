#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/game_object.h"
#include "engine/operation.h"
#include "engine/scheduler.h"
#include "engine/step_list.h"
#include "engine/tween.h"
#include "platform/display.h"
#include "platform/platform.h"

namespace engine {

class Button;
class SceneFader;
class SceneLibrary;
struct TypeInfo;

// Told of every operation that runs as a button, script or delayed call would
// run it, and of the end of every frame. The headless trace is one.
class OperationObserver {
public:
    virtual ~OperationObserver() = default;
    virtual void beforeOperation(const Component&, const OperationInfo&, const Arg&) {}
    virtual void afterOperation(const Component&, const OperationInfo&, const Arg&) {}
    virtual void afterFrame() {}
};

// The running game: the objects of the loaded scene and of those kept across
// scenes, the clock, delayed calls, routines, slides, taps, and the frame loop.
// One world runs at a time; World::current() is how per-type manager lookups
// find it.
class World {
public:
    explicit World(platform::Services services, const SceneLibrary* scenes = nullptr);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* current();
    platform::Services& services() { return services_; }
    const platform::Services& services() const { return services_; }
    void trace(std::string_view kind, std::string_view details) const;
    // Whether anyone reads the trace: callers skip making its text otherwise.
    bool tracing() const { return services_.trace && services_.trace->listening(); }

    // Scenes. loadScene replaces the scene at once (start-up, tests);
    // switchScene does it at the start of the next frame.
    void loadScene(std::string_view name);
    void switchScene(std::string name);
    const std::string& sceneName() const { return sceneName_; }
    const SceneLibrary* scenes() const { return scenes_; }
    // The scene files read again: the next load builds from these.
    void setScenes(const SceneLibrary* scenes) { scenes_ = scenes; }

    // Objects. New objects and built scenes join the world here; components of
    // objects that are active get awake and onEnable at once.
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    void addRoots(std::vector<std::unique_ptr<GameObject>> roots);
    void keepAcrossScenes(GameObject& object);
    void destroy(GameObject& object);
    void destroy(Component& component);
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    // Counts the objects and components that joined or left the world: while
    // it stays, every object keeps its children and components, and every
    // reference to them stays as it reads.
    std::uint64_t structureRevision() const { return structureRevision_; }
    // The objects whose active flag or place changed since the log was last
    // emptied, kept for one reader (a state tracker) once it asks for them,
    // in the order of the changes and as often as they came. Past a bound
    // the log stops and says so: the reader then looks at every object.
    void keepChangeLog(const void* reader);
    const void* changeLogReader() const { return changeLogReader_; }
    const std::vector<GameObject*>& changeLog() const { return changeLog_; }
    bool changeLogFull() const { return changeLogFull_; }
    void emptyChangeLog();
    // The first active object of that name, anywhere, in the scene's order.
    GameObject* find(std::string_view name) const;
    // "Root/Child/Grandchild", active or not.
    GameObject* findPath(std::string_view path) const;
    template <class T>
    T* findComponent() const {
        for (Component* c : components_)
            if (auto* t = dynamic_cast<T*>(c); t && c->alive() && c->gameObject().activeInHierarchy()) return t;
        return nullptr;
    }
    Component* findComponent(const TypeInfo& type) const;

    // Input gathered for the next frame.
    void tap(Button& button);
    // Offers a tap at a canvas point to the overlays, topmost first, then to
    // the topmost button under it; false if nothing took it.
    bool tapAt(Vec2 point);
    void call(Binding binding);
    void setBackKeyDown(bool down) { backKeyDown_ = down; }
    bool backKeyDown() const { return backKeyDown_; }
    void applicationPause(bool paused);

    // One frame of the game, after `deltaTime` seconds of the clock.
    void frame(float deltaTime);
    float time() const { return static_cast<float>(time_); }
    double preciseTime() const { return time_; }
    float deltaTime() const { return deltaTime_; }
    std::uint64_t frameCount() const { return frameCount_; }

    Scheduler& scheduler() { return scheduler_; }
    Tweens& tweens() { return tweens_; }
    void setFader(SceneFader* fader) { fader_ = fader; }
    SceneFader* fader() const { return fader_; }
    void setObserver(OperationObserver* observer) { observer_ = observer; }

    // Runs an operation as a binding would: observed, and stopped quietly
    // (with a log line) at a missing reference.
    void run(Component& target, const OperationInfo& op, const Arg& arg = {});
    // Runs a step of game code; a missing reference stops it with one log line.
    bool guard(std::string_view context, const std::function<void()>& step);

    // Rebuilds changed text meshes and lists what is on screen, in drawing
    // order. The list lives until the next call, in storage kept from frame
    // to frame; the scene is listed again only after something drawn has
    // changed (drawingChanged), the overlays in every frame.
    const platform::DisplayList& displayList();
    // Something that the frame shows has changed: objects, components and
    // the built-in ones' setters say so.
    void drawingChanged() { ++drawRevision_; }
    // Frames that nobody sees (kelo solve) list nothing: text meshes and the
    // display list are built only when displayList() is asked for.
    void setUnseen(bool unseen) { unseen_ = unseen; }
    // The pictures of the objects `soon` names, and all below them, may show
    // soon: the renderer loads them ahead. Each call replaces the last, so
    // `soon` runs once the operations running now are done (before the
    // frame is drawn, or at the end of a run() outside the frame loop): a
    // tap whose thousand bindings each move a strip asks once, not a
    // thousand times.
    void showSoon(std::function<std::vector<GameObject*>()> soon);

private:
    friend class GameObject;
    friend class Component;
    void askAhead();
    // guard() for a step of one component; names it only when it stops.
    template <class F>
    bool guardStep(Component& c, const char* step, F&& f) {
        try {
            f();
            return true;
        } catch (const MissingReference& e) {
            reportStopped(c, step, e);
            return false;
        }
    }
    void reportStopped(std::string_view context, const MissingReference& e);
    void reportStopped(const Component& c, const char* step, const MissingReference& e);
    void registerComponent(Component& component);
    std::vector<GameObject*> rootsSnapshot() const;
    void wake(GameObject& object);
    void refreshEnabled(Component& component);
    void destroyComponent(Component& component);
    void flushDestroyed();
    void performSwitch();
    void runPosted();
    void runStarts();
    void runUpdates();
    void runTaps();
    void runDelayedCalls();
    void runRoutines(Routine::Wait wait);
    void resumeRoutine(Scheduler::Running running);

    platform::Services services_;
    const SceneLibrary* scenes_;
    World* previous_;  // a scratch world (scene checks) hands `current` back when it ends
    std::string sceneName_;
    std::string pendingScene_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_;
    std::unordered_multimap<std::string_view, GameObject*> byName_;  // every object in the world
    std::vector<Component*> components_;                             // every live component, in creation order
    std::uint64_t lastOrder_ = 0;
    std::uint64_t structureRevision_ = 0;
    void objectChanged(GameObject& object);
    const void* changeLogReader_ = nullptr;
    std::vector<GameObject*> changeLog_;
    bool changeLogFull_ = false;
    StepList starts_{&Component::waitingToStart_};
    StepList updates_{&Component::updating_};
    bool destroyedSinceFlush_ = false;
    platform::DisplayList displayList_;
    std::uint64_t drawRevision_ = 1, listedRevision_ = 0;  // the scene was listed at listedRevision_
    bool unseen_ = false;
    bool inFrame_ = false;
    std::function<std::vector<GameObject*>()> soon_;  // the last showSoon, not yet asked of the renderer
    platform::DisplayList overlays_;                  // what the overlays drew last, for its storage
    std::vector<Ref<Button>> taps_;
    std::vector<Binding> calls_;
    bool backKeyDown_ = false;
    double time_ = 0;
    float deltaTime_ = 0;
    std::uint64_t frameCount_ = 0;
    Scheduler scheduler_;
    Tweens tweens_;
    SceneFader* fader_ = nullptr;
    OperationObserver* observer_ = nullptr;
};

}  // namespace engine
