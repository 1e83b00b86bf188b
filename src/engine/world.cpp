/*
 * Owns the tree of game objects and runs their code, one frame at a time. Scenes come in through
 * addRoots, which registers and wakes their components; refreshEnabled then puts them on the start
 * and update lists that frame() works through. Taps, bindings and scene switches asked for by game
 * code are queued and handled at fixed points of the frame. Destroying takes things out of the
 * tree at once but keeps their memory in graveyards until flushDestroyed, and the display list is
 * built again only when the draw revision has moved.
 */
#include "engine/world.h"

#include <algorithm>

#include "engine/format.h"
#include "engine/registry.h"
#include "engine/scene_fader.h"
#include "engine/scene_file.h"
#include "engine/ui/button.h"
#include "engine/ui/display_list.h"

namespace engine {

namespace {
World* currentWorld = nullptr;

// Puts an object before everything below it. addRoots relies on this to wake parents first, and
// destroy to take a subtree apart from the top.
void collect(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (auto& c : object.children()) collect(*c, out);
}
}  // namespace

World::World(platform::Services services, const SceneLibrary* scenes)
    : services_(services), scenes_(scenes), previous_(currentWorld) {
    // Worlds may nest: the newest is the current one, and its destructor hands the place back to
    // the one before it.
    currentWorld = this;
}

World::~World() {
    // Done here rather than left to the members' destructors, so that onDisable and onDestroy
    // still run in a whole world that is the current one.
    for (GameObject* root : rootsSnapshot()) destroy(*root);
    flushDestroyed();
    if (currentWorld == this) currentWorld = previous_;
}

World* World::current() { return currentWorld; }

void World::trace(std::string_view kind, std::string_view details) const {
    if (tracing()) services_.trace->event(kind, details);
}

// ---- scenes ----------------------------------------------------------------

void World::loadScene(std::string_view name) {
    if (!scenes_) throw SceneError("no scene files are available to open \"" + std::string(name) + "\"");
    auto built = scenes_->build(*this, name);  // checked before anything of the old scene goes
    for (GameObject* root : rootsSnapshot())
        if (!root->keptAcrossScenes()) destroy(*root);
    // Frees the old scene before the new one wakes, so a lookup by name or type in an awake()
    // cannot meet leftovers. Since memory goes here, loadScene must not be called from a
    // component's own step; switchScene is the way from there.
    flushDestroyed();
    sceneName_ = std::string(name);
    trace("scene", sceneName_);
    addRoots(std::move(built));
}

// Only notes the name; the next frame opens the scene before any other step. A second call before
// then replaces the first, and an empty name means no switch.
void World::switchScene(std::string name) { pendingScene_ = std::move(name); }

void World::performSwitch() {
    if (pendingScene_.empty()) return;
    // Taken out before loading, so a switch that the new scene asks for while waking stays pending
    // for the next frame.
    std::string name = std::exchange(pendingScene_, {});
    loadScene(name);
    if (fader_) fader_->sceneSwitched();
}

// ---- objects ---------------------------------------------------------------

std::vector<GameObject*> World::rootsSnapshot() const {
    // A copy, because destroy() erases from roots_ while its callers loop.
    std::vector<GameObject*> out;
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

GameObject& World::createObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& o = *object;
    ++structureRevision_;
    if (parent) {
        o.parent_ = parent;
        parent->children_.push_back(std::move(object));
        parent->drawnExtentChanged();
    } else {
        roots_.push_back(std::move(object));
    }
    o.joinScene();
    byName_.emplace(o.name(), &o);
    drawingChanged();
    return o;
}

void World::addRoots(std::vector<std::unique_ptr<GameObject>> roots) {
    std::vector<GameObject*> added;
    ++structureRevision_;
    for (auto& r : roots) {
        collect(*r, added);
        roots_.push_back(std::move(r));
    }
    drawingChanged();
    // Parents come before their children in `added`.
    for (GameObject* o : added) {
        // The whole batch is registered before the first awake() runs, so that awake() can already
        // find objects and components that come later in the file.
        o->joinScene();
        byName_.emplace(o->name(), o);
        for (auto& c : o->components_) registerComponent(*c);
    }
    // Creation steps in file order, each followed by its onEnable.
    for (GameObject* o : added)
        if (o->alive() && o->activeInHierarchy()) {
            // An earlier awake() may have destroyed or deactivated this object, hence the test
            // just above. wake() passes over components that are already awake, so the loop after
            // it brings their enabled state up to date too.
            wake(*o);
            for (auto& c : o->components_) refreshEnabled(*c);
        }
}

void World::keepChangeLog(const void* reader) {
    changeLogReader_ = reader;
    emptyChangeLog();
}

void World::emptyChangeLog() {
    changeLog_.clear();
    changeLogFull_ = false;
}

void World::objectChanged(GameObject& object) {
    // Enough for the few objects a tap changes, frame after frame.
    constexpr std::size_t kLongestLog = 1 << 14;
    // The log takes 16384 entries, repeats included; the next change sets the full flag and is not
    // recorded. From then until emptyChangeLog() the list is incomplete, and the flag is the only
    // sign of it.
    if (!changeLogReader_ || changeLogFull_) return;
    if (changeLog_.size() == kLongestLog) {
        changeLogFull_ = true;
        return;
    }
    changeLog_.push_back(&object);
}

void World::registerComponent(Component& component) {
    // A nonzero order marks a component as registered, so registering twice does nothing.
    if (component.order_) return;
    ++structureRevision_;
    component.order_ = ++lastOrder_;
    components_.push_back(&component);
}

// The mark goes on the root because loadScene looks at roots only: keeping one child keeps its
// whole tree.
void World::keepAcrossScenes(GameObject& object) { object.root()->keepAcrossScenes_ = true; }

void World::wake(GameObject& object) {
    // By index and with the size read anew, as awake() may add components to this object. The flag
    // is set before the call, so a nested wake() does not run the same step twice.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.awoken_ || !c.alive()) continue;
        c.awoken_ = true;
        guardStep(c, "awake", [&] { c.awake(); });
        refreshEnabled(c);
    }
}

// Compares the state wanted with the one last told to the component, so repeated calls are
// harmless and onEnable and onDisable alternate. The new state is stored before the callback,
// which may itself change it and come back here. Disabling leaves the lists alone: the start and
// update passes test notifiedEnabled_ for themselves.
void World::refreshEnabled(Component& c) {
    bool want = c.alive() && c.awoken_ && c.enabled_ && c.object_->activeInHierarchy();
    if (want == c.notifiedEnabled_) return;
    c.notifiedEnabled_ = want;
    if (want) {
        // A component not yet started waits for runStarts, which moves it on to the updates; one
        // that has started goes straight back to them.
        if (!c.started_) starts_.add(c);
        else if (c.hasFrameStep()) updates_.add(c);
        guardStep(c, "onEnable", [&] { c.onEnable(); });
    } else {
        guardStep(c, "onDisable", [&] { c.onDisable(); });
    }
}

void World::destroy(Component& component) {
    if (!component.alive()) return;
    destroyComponent(component);
    GameObject& o = *component.object_;
    auto it = std::find_if(o.components_.begin(), o.components_.end(), [&](auto& c) { return c.get() == &component; });
    // Kept in the graveyard, so a component that destroys itself can finish its step.
    componentGraveyard_.push_back(std::move(*it));
    o.components_.erase(it);
    o.drawnExtentChanged();
}

void World::destroyComponent(Component& c) {
    destroyedSinceFlush_ = true;
    ++structureRevision_;
    bool wasAwake = c.awoken_;
    if (c.notifiedEnabled_) {
        c.notifiedEnabled_ = false;
        guardStep(c, "onDisable", [&] { c.onDisable(); });
    }
    // Expired between the two callbacks: onDisable still sees a live component, while a destroy()
    // of it from onDestroy returns at once. A component that never awoke gets no onDestroy.
    c.expire();
    if (wasAwake) guardStep(c, "onDestroy", [&] { c.onDestroy(); });
}

void World::destroy(GameObject& object) {
    if (!object.alive()) return;
    ++structureRevision_;
    std::vector<GameObject*> all;
    collect(object, all);
    for (GameObject* o : all) {
        for (auto& c : o->components_) destroyComponent(*c);
        o->expire();
    }
    destroyedSinceFlush_ = true;
    drawingChanged();
    if (object.parent_) object.parent_->drawnExtentChanged();
    auto& siblings = object.parent_ ? object.parent_->children_ : roots_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& o) { return o.get() == &object; });
    // Only the top object moves to the graveyard; those below stay owned by it and go with it. It
    // may be gone from the list already if a callback above destroyed it.
    if (it != siblings.end()) {
        graveyard_.push_back(std::move(*it));
        siblings.erase(it);
    }
}

// Memory of destroyed things goes between frames, never while game code that
// may still hold `this` is running.
void World::flushDestroyed() {
    if (!std::exchange(destroyedSinceFlush_, false)) return;
    // The lists of plain pointers are cleared of dead entries first, since the tests read the
    // objects that the graveyards still hold.
    std::erase_if(components_, [](Component* c) { return !c->alive(); });
    std::erase_if(byName_, [](const auto& entry) { return !entry.second->alive(); });
    starts_.dropDestroyed();
    updates_.dropDestroyed();
    componentGraveyard_.clear();
    graveyard_.clear();
    scheduler_.dropOrphans();
    std::erase_if(taps_, [](const Ref<Button>& b) { return !b; });
}

namespace {
// In the order of the scene, parents first; nothing below an inactive object is active.
GameObject* findActive(const std::vector<std::unique_ptr<GameObject>>& objects, std::string_view name) {
    for (auto& o : objects) {
        if (!o->alive() || !o->activeSelf()) continue;
        if (o->name() == name) return o.get();
        if (GameObject* found = findActive(o->children(), name)) return found;
    }
    return nullptr;
}
}  // namespace

// The names are indexed; only several active objects of one name need the walk.
GameObject* World::find(std::string_view name) const {
    auto [from, to] = byName_.equal_range(name);
    GameObject* found = nullptr;
    for (auto it = from; it != to; ++it) {
        if (!it->second->activeInHierarchy()) continue;
        // A second match: the index does not follow scene order, so the walk decides which comes
        // first.
        if (found) return findActive(roots_, name);
        found = it->second;
    }
    return found;
}

// For "Room/Door/Handle" the root is "Room", then child() is asked for "Door" and "Handle" in
// turn. If the path breaks off, the next root of the same name is tried. Activity is not tested
// here.
GameObject* World::findPath(std::string_view path) const {
    std::string_view first = path.substr(0, path.find('/'));
    for (auto& r : roots_) {
        if (!r->alive() || r->name() != first) continue;
        GameObject* o = r.get();
        std::string_view rest = first.size() < path.size() ? path.substr(first.size() + 1) : std::string_view();
        while (o && !rest.empty()) {
            std::string_view part = rest.substr(0, rest.find('/'));
            o = o->child(part);
            rest = part.size() < rest.size() ? rest.substr(part.size() + 1) : std::string_view();
        }
        if (o) return o;
    }
    return nullptr;
}

Component* World::findComponent(const TypeInfo& type) const {
    for (Component* c : components_)
        if (c->type_ == &type && c->alive() && c->gameObject().activeInHierarchy()) return c;
    return nullptr;
}

// ---- input -----------------------------------------------------------------

void World::tap(Button& button) { taps_.push_back(&button); }

bool World::tapAt(Vec2 point) {
    // Overlays are drawn first to last, so they are asked last to first: the one on top gets the
    // tap. A button is only queued here, and its bindings run in runTaps.
    auto& overlays = services_.overlays;
    for (auto it = overlays.rbegin(); it != overlays.rend(); ++it)
        if ((*it)->tap(point.x, point.y)) return true;
    Button* button = hitTest(*this, point);
    if (!button) return false;
    tap(*button);
    return true;
}

void World::call(Binding binding) { calls_.push_back(std::move(binding)); }

void World::applicationPause(bool paused) {
    // The count is fixed beforehand, so components added by a handler are not told. Destroyed ones
    // keep their slots until the flush, which keeps the index valid.
    for (std::size_t i = 0, n = components_.size(); i < n; ++i)
        if (Component* c = components_[i]; c->alive() && c->awoken_ && c->object_->activeInHierarchy())
            guardStep(*c, "onApplicationPause", [&] { c->onApplicationPause(paused); });
}

// ---- running game code -----------------------------------------------------

bool World::guard(std::string_view context, const std::function<void()>& step) {
    // Only a missing reference is caught; it ends this one step and the frame goes on. Other
    // exceptions pass through.
    try {
        step();
        return true;
    } catch (const MissingReference& e) {
        reportStopped(context, e);
        return false;
    }
}

void World::reportStopped(std::string_view context, const MissingReference& e) {
    if (!e.alreadyLogged() && services_.log) services_.log->error(std::string(context) + " stopped: " + e.what());
}

void World::reportStopped(const Component& c, const char* step, const MissingReference& e) {
    reportStopped(c.type_->name + "." + step, e);
}

void World::run(Component& target, const OperationInfo& op, const Arg& arg) {
    if (!target.alive()) return;
    if (observer_) observer_->beforeOperation(target, op, arg);
    guardStep(target, op.name.c_str(), [&] { op.call(target, arg); });
    if (observer_) observer_->afterOperation(target, op, arg);
    // Within a frame the pictures are asked for once, after all steps; outside one, nothing later
    // would do it.
    if (!inFrame_) askAhead();
}

// ---- the frame loop ----------------------------------------------------------

void World::frame(float deltaTime) {
    inFrame_ = true;
    time_ += deltaTime;
    deltaTime_ = deltaTime;
    // First, so that a new scene starts, updates and is drawn in this same frame.
    performSwitch();
    runPosted();
    runStarts();
    runUpdates();
    runTaps();
    runDelayedCalls();
    runRoutines(Routine::Wait::NextFrame);
    runRoutines(Routine::Wait::Seconds);
    tweens_.advance(deltaTime);
    if (fader_) fader_->advance();
    askAhead();
    inFrame_ = false;
    if (!unseen_) {
        const platform::DisplayList& list = displayList();
        if (services_.renderer) services_.renderer->draw(list);
    }
    // These run after the list is drawn, so what they change shows in the next frame.
    runRoutines(Routine::Wait::EndOfFrame);
    if (services_.renderer) services_.renderer->present();
    backKeyDown_ = false;
    flushDestroyed();
    ++frameCount_;
    if (observer_) observer_->afterFrame();
}

void World::runPosted() {
    if (!services_.mainThread) return;
    for (auto& work : services_.mainThread->take()) guard("a callback from outside the frame loop", work);
}

// Only components that may be due are on the lists. Destroyed ones stay in
// memory until the end of the frame, so a pass survives steps that destroy.
void World::runStarts() {
    // The limit is read before the pass: with lastOrder_ at 40 it is 41, and a component
    // registered by a start() gets 41 or more.
    starts_.run(
        lastOrder_ + 1, [](const Component& c) { return !c.started_ && c.notifiedEnabled_; },
        [&](Component& c) {
            c.started_ = true;
            guardStep(c, "start", [&] { c.start(); });
            // start() may have disabled the component; refreshEnabled then adds it when it is
            // enabled again.
            if (c.notifiedEnabled_ && c.hasFrameStep()) updates_.add(c);
        });
}

void World::runUpdates() {
    updates_.run(
        lastOrder_ + 1, [](const Component& c) { return c.started_ && c.notifiedEnabled_; },
        [&](Component& c) { guardStep(c, "update", [&] { c.update(); }); });
}

void World::runTaps() {
    // A tap queued by a binding waits for the next frame. calls_ is taken only after the taps, so
    // a call queued by a tap's binding still runs in this one.
    auto taps = std::exchange(taps_, {});
    for (auto& t : taps)
        if (Button* b = t.get(); b && b->isActiveAndEnabled() && b->interactable)
            for (const Binding& binding : b->onClick)
                if (Component* target = binding.target.get()) run(*target, *binding.operation, binding.arg);
    auto calls = std::exchange(calls_, {});
    for (const Binding& binding : calls)
        if (Component* target = binding.target.get()) run(*target, *binding.operation, binding.arg);
}

void World::runDelayedCalls() {
    for (const Scheduler::Call& call : scheduler_.takeDue(time_))
        if (Component* c = call.owner.get()) run(*c, *call.operation);
}

void World::runRoutines(Routine::Wait wait) {
    for (auto& running : scheduler_.takeRoutines(wait, time_)) resumeRoutine(std::move(running));
}

void World::resumeRoutine(Scheduler::Running running) {
    Component* owner = running.owner.get();
    // Returning without keep() drops the routine, which is how it ends when its owner is gone, it
    // is done or a step stopped.
    if (!owner || running.routine.done()) return;
    bool ok = guardStep(*owner, "routine", [&] { running.routine.resume(); });
    if (!ok || running.routine.done()) return;
    auto& promise = running.routine.promise();
    // The wait counts from the frame's time: 1.5 seconds asked for at 12.0 end at 13.5.
    if (promise.wait == Routine::Wait::Seconds) promise.until = time_ + promise.seconds;
    scheduler_.keep(std::move(running));
}

const platform::DisplayList& World::displayList() {
    if (listedRevision_ != drawRevision_) {
        buildDisplayList(*this, displayList_);
        // Listing lays texts out afresh, which counts as a change; the list holds it already.
        listedRevision_ = ++drawRevision_;
    }
    // Fade and overlays are set on every call, because they can change without a new draw
    // revision.
    displayList_.fade = fader_ ? fader_->alpha() : 0;
    overlays_.items.clear();
    for (platform::Overlay* overlay : services_.overlays) overlay->draw(overlays_);
    displayList_.overlays.swap(overlays_.items);  // both keep their storage
    return displayList_;
}

void World::showSoon(std::function<std::vector<GameObject*>()> soon) {
    // Stored only when there is a renderer, which askAhead relies on when it uses the pointer
    // untested. A later request replaces one not yet handled.
    if (services_.renderer) soon_ = std::move(soon);
    if (!inFrame_) askAhead();
}

void World::askAhead() {
    if (auto soon = std::exchange(soon_, nullptr)) services_.renderer->preload(picturesOf(soon()));
}

}  // namespace engine
