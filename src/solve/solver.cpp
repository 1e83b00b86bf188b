#include "solve/solver.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "engine/game_object.h"
#include "engine/registry.h"
#include "engine/scene_fader.h"
#include "engine/scene_file.h"
#include "engine/snapshot.h"
#include "engine/ui/button.h"
#include "engine/ui/display_list.h"
#include "engine/world.h"
#include "game/boxanswer/kelobox_answers.h"
#include "game/content/unseen_flags.h"
#include "game/flags.h"
#include "game/item/item_waku_kelo.h"
#include "game/kelo_flag_manager.h"
#include "game/move/kelo_amime1.h"
#include "game/move/moves_kelo.h"
#include "game/text/stage_hint.h"
#include "game/views.h"
#include "platform/headless/headless_platform.h"
#include "platform/sim/desktop_services.h"
#include "solve/fairness.h"
#include "solve/look.h"
#include "solve/move.h"
#include "solve/order_free_moves.h"

namespace solve {

bool SolveReport::finishable() const {
    return complete && softlockedStates == 0 &&
           std::all_of(endings.begin(), endings.end(), [](const Ending& e) { return e.reachable; });
}

namespace {

// Two states' words alike (std::ranges::equal is missing from the browser build's library).
template <class A, class B>
bool sameWords(const A& a, const B& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

constexpr double kFrameLength = 1.0 / 60.0;  // as the headless runner steps
// A tap whose effects are still running after a minute of game time is taken as it stands.
constexpr std::uint64_t kLongestSettle = 60 * 60;
constexpr std::uint32_t kNone = UINT32_MAX;

// Counts what the game does that a player could see (moves, slides, shows,
// hides, pictures switched on or off), so an operation that did something can
// be told from one that did nothing.
class EffectTrace final : public platform::Trace {
public:
    void event(std::string_view kind, std::string_view) override {
        if (kind == "pos" || kind == "tween" || kind == "show" || kind == "hide" || kind == "image") ++effects;
    }
    std::uint64_t effects = 0;
};

// The room as `kelo --headless --scene ROOM` runs it: the headless platform,
// the simulated ad networks (whose banners take the taps on them) and 1/60 s
// frames counted from the opening of the scene.
class Session {
public:
    Session(const engine::SceneLibrary& scenes, const std::string& room, platform::Trace& trace)
        : platform_(&trace),
          // The room asks for no consent, so no answer file is kept.
          sim_({{}, platform::sim::ConsentRegion::NotRequired, {}}, &platform_.mainThread, &trace) {
        platform::Services services = platform_.services();
        sim_.install(services);
        world_ = std::make_unique<engine::World>(services, &scenes);
        world_->setUnseen(true);  // the room is only played, never shown
        world_->loadScene(room);
        settle();
    }
    engine::World& world() { return *world_; }
    std::uint64_t frame() const { return world_->frameCount(); }

    void step() {
        sim_.advance(static_cast<double>(world_->frameCount()) * kFrameLength);
        world_->frame(world_->frameCount() == 0 ? 0.0f : static_cast<float>(kFrameLength));
        if (onFrame) onFrame();
    }
    // The scene the room is on its way to ("" when the game quits), if it is leaving.
    std::optional<std::string> leaving() {
        if (platform_.device.quitRequested()) return std::string();
        if (engine::SceneFader* fader = world_->fader(); fader && fader->fadingOut()) return fader->target();
        return std::nullopt;
    }
    // Frames until nothing waits (delayed calls, routines, slides, answers of
    // the ad network), then one more for the per-frame checks to follow.
    void settle() {
        for (std::uint64_t n = 0; n < kLongestSettle && waiting() && !leaving(); ++n) step();
        if (!leaving()) step();
    }
    // A tap as the headless runner makes it, before the next frame, and the frames after it.
    void tap(engine::Vec2 point) {
        world_->tapAt(point);
        step();
        settle();
    }
    // The tap's own frame for a button known to be what a tap at its centre
    // reaches, without looking for it again; settle() follows if need be.
    void press(engine::Button& button) {
        world_->tap(button);
        step();
    }

    bool waiting() { return !engine::atRest(*world_) || !sim_.network.idle(); }

    std::function<void()> onFrame;

private:
    platform::HeadlessPlatform platform_;
    platform::sim::DesktopServices sim_;
    std::unique_ptr<engine::World> world_;
};

// What the solver needs of a room scene, found in the live scene: the two
// strips, the flag store, the number of each button's object, the locks and
// the numbers of their dials' objects; the inventory bar, the hint window's
// stages and the flags no picture shows on purpose, if the room has them.
struct RoomParts {
    engine::GameObject* roomStrip = nullptr;
    engine::GameObject* itemStrip = nullptr;
    game::keloFlagManager* flags = nullptr;
    const engine::GameObject* bar = nullptr;
    const game::StageHint* hint = nullptr;
    std::vector<int> unseen;
    std::unordered_map<const engine::Button*, std::int32_t> buttonObject;
    std::vector<game::DialPuzzle*> locks;
    std::vector<const engine::Component*> lockComponents;  // the same, as components
    std::unordered_set<std::int32_t> dials;

    RoomParts(engine::World& world, const engine::WorldStates& states, const std::string& room) {
        auto* controller = world.findComponent<game::MovesKelo>();
        if (!controller || !controller->PanelRooms || !controller->PanelItems)
            throw Unsolvable("The scene \"" + room + "\" has no room controller with both strips to solve.");
        roomStrip = controller->PanelRooms.get();
        itemStrip = controller->PanelItems.get();
        flags = world.findComponent<game::keloFlagManager>();
        if (!flags) throw Unsolvable("The scene \"" + room + "\" has no flag store to solve with.");
        for (std::size_t i = 0; i < states.objectCount(); ++i)
            for (auto& c : states.object(i)->components()) {
                if (auto* b = dynamic_cast<engine::Button*>(c.get()))
                    buttonObject.emplace(b, static_cast<std::int32_t>(i));
                if (auto* lock = dynamic_cast<game::DialPuzzle*>(c.get())) locks.push_back(lock);
                if (auto* stages = dynamic_cast<const game::StageHint*>(c.get())) hint = stages;
                if (auto* notes = dynamic_cast<const game::UnseenFlags*>(c.get())) unseen = notes->flags;
                if (dynamic_cast<const game::ItemWakuKelo*>(c.get())) bar = states.object(i);
            }
        for (game::DialPuzzle* lock : locks) {
            lockComponents.push_back(dynamic_cast<const engine::Component*>(lock));
            for (std::size_t k = 0; k < lock->dialCount(); ++k)
                if (engine::GameObject* b = lock->dialButton(k))
                    dials.insert(static_cast<std::int32_t>(states.indexOf(*b)));
        }
    }

    game::DialPuzzle* lockAnsweredBy(const engine::Button& button) const {
        for (const engine::Binding& binding : button.onClick)
            for (game::DialPuzzle* lock : locks)
                if (lock->isAnswer(binding)) return lock;
        return nullptr;
    }
};

// The hint window's table, one flag (or none, -1) a stage.
HintStages stagesOf(const game::StageHint& hint) { return {hint.doneFlags, hint.lostFlags}; }

// The taps of a move: where each is made, and the number of the button's object it reaches.
struct Action {
    Move move;
    std::vector<engine::Vec2> points;
    std::vector<std::int32_t> buttons;
};

// What a player can do on the current screen. Dials are not tapped one by
// one: a lock whose dials can all be reached is set and answered in one move.
std::vector<Action> actionsOn(const RoomParts& parts, const std::vector<engine::TapTarget>& targets) {
    auto targetOf = [&](const engine::GameObject* object) {
        return std::find_if(targets.begin(), targets.end(),
                            [&](const engine::TapTarget& t) { return &t.button->gameObject() == object; });
    };
    std::vector<Action> out;
    for (const engine::TapTarget& t : targets) {
        std::int32_t number = parts.buttonObject.at(t.button);
        if (parts.dials.count(number)) continue;
        Action action{{number, false}, {t.point}, {number}};
        if (game::DialPuzzle* lock = parts.lockAnsweredBy(*t.button)) {
            Action set{{number, true}, {}, {}};
            bool settable = true;
            for (std::size_t k = 0; k < lock->dialCount(); ++k) {
                auto taps = static_cast<std::size_t>(lock->tapsToSolution(k));
                if (taps == 0) continue;
                auto dial = targetOf(lock->dialButton(k));
                if (dial == targets.end()) {
                    settable = false;
                    break;
                }
                set.points.insert(set.points.end(), taps, dial->point);
                set.buttons.insert(set.buttons.end(), taps, parts.buttonObject.at(dial->button));
            }
            set.points.push_back(t.point);
            set.buttons.push_back(number);
            if (settable) action = std::move(set);
        }
        out.push_back(std::move(action));
    }
    return out;
}

// Tells, for every operation, whether it ever did something when it ran:
// changed a flag, or moved, showed or hid an object, or switched a picture.
class EffectWatch final : public engine::OperationObserver {
public:
    explicit EffectWatch(const EffectTrace& trace) : trace_(trace) {}
    void beforeOperation(const engine::Component& c, const engine::OperationInfo&, const engine::Arg&) override {
        effects_ = trace_.effects;
        flagsOf(c.world(), flags_);
        if (depth_++ == 0) game::flag::watchedReads = reads;
    }
    void afterOperation(const engine::Component& c, const engine::OperationInfo& op, const engine::Arg&) override {
        if (--depth_ == 0) game::flag::watchedReads = nullptr;
        // An operation once seen doing something is not looked at again.
        std::pair key{&c.type(), &op};
        if (done_.count(key)) return;
        if (trace_.effects == effects_) {
            flagsOf(c.world(), after_);
            if (after_ == flags_) return;
        }
        ran.insert(c.type().name + "." + op.name);
        done_.insert(key);
    }
    std::set<std::string> ran;
    // Where the flags that operations read are marked, while a move is played.
    std::vector<bool>* reads = nullptr;

private:
    static void flagsOf(engine::World& world, std::vector<bool>& out) {
        auto* store = world.findComponent<game::keloFlagManager>();
        if (store) out = store->flags;
        else out.clear();
    }
    const EffectTrace& trace_;
    std::uint64_t effects_ = 0;
    std::vector<bool> flags_, after_;
    int depth_ = 0;
    std::set<std::pair<const engine::TypeInfo*, const engine::OperationInfo*>> done_;  // in `ran`
};

template <class... Lock>
void addAnswers(std::vector<std::string>& out) {
    (out.push_back(engine::Registry::instance().of<Lock>().name + ".AnswerButton"), ...);
}

// The handlers of the rooms: the room controller's conditional moves, pick-ups
// and uses, the scripted sequence and the answer buttons of the eight locks.
std::vector<std::string> handlerCatalogue() {
    std::vector<std::string> out;
    const std::string room = engine::Registry::instance().of<game::MovesKelo>().name + ".";
#define KELO_SOLVE_HANDLER(name) out.push_back(room + #name);
    KELO_CONDITIONAL_MOVES(KELO_SOLVE_HANDLER)
    KELO_ITEM_HANDLERS(KELO_SOLVE_HANDLER)
#undef KELO_SOLVE_HANDLER
    out.push_back(engine::Registry::instance().of<game::KeloAmime1>().name + ".Anime1");
    addAnswers<game::Kelobox1Answer, game::Kelobox2Answer, game::Kelobox3Answer, game::Kelobox4Answer,
               game::Kelobox5Answer, game::Kelobox6Answer, game::Kelobox7Answer, game::Kelobox8Answer>(out);
    return out;
}

bool under(const engine::GameObject& object, const engine::GameObject& ancestor) {
    for (const engine::GameObject* o = object.parent(); o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}

// The item selected in a flag store, or 0.
int selectedItem(const std::vector<bool>& flags) {
    for (int k = 1; k <= game::flag::kItems; ++k)
        if (flags[static_cast<std::size_t>(game::flag::selected(k))]) return k;
    return 0;
}

// Two flag stores alike but for the selected item.
bool sameButSelection(const std::vector<bool>& a, const std::vector<bool>& b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto index = static_cast<int>(i);
        bool selection = index >= game::flag::selected(1) && index <= game::flag::selected(game::flag::kItems);
        if (!selection && a[i] != b[i]) return false;
    }
    return true;
}

// What tells a state from every other: its words, but without the locks'
// dials, which are only ever set to their solution in one move from wherever
// they stand, and, with a close-up open and `closeUp`, without the view
// behind it: the close-up's buttons are the same over every view, and it
// closes back onto the view it opened on, which is a few taps from any other.
// So states that differ only in those are one, kept as the first reached.
engine::StateWords keyOf(const engine::WorldStates& states, const RoomParts& parts, const engine::StateWords& words,
                         bool closeUp, std::size_t roomStrip) {
    std::vector<std::size_t> places;
    if (closeUp) places.push_back(roomStrip);
    return states.without(words, places, parts.lockComponents);
}

// A close-up that leaves a view's buttons open to taps: its states are not
// the same over every view behind it, and the search starts again without folding them.
struct CloseUpsLetTapsThrough {};

std::uint64_t hashOf(std::span<const std::int32_t> words) {
    std::uint64_t h = 1469598103934665603ull;
    for (std::int32_t w : words) h = (h ^ static_cast<std::uint32_t>(w)) * 1099511628211ull;
    return h;
}

class Explorer {
public:
    // Close-ups are folded (see intern) unless `foldCloseUps` is false. A
    // search that is only tried (`tryOut`), whose report is put aside unless
    // it ends, does not look at fairness.
    Explorer(const engine::SceneLibrary& scenes, const SolveSettings& settings, bool foldCloseUps, bool tryOut)
        : scenes_(scenes), settings_(settings), watch_(trace_), foldCloseUps_(foldCloseUps), tryOut_(tryOut) {}

    SolveReport run();

private:
    struct Node {
        std::uint32_t offset = 0, size = 0;
        std::uint32_t parent = kNone;
        std::uint32_t dist = UINT32_MAX;  // taps from the start
        Move move;                        // the move from the parent
        bool expanded = false;
        std::uint8_t endings = 0;   // bit e: a move here leaves for ending e
        std::uint32_t own = kNone;  // when its key leaves something out: the state's words in ownWords_
        bool folded = false;        // a close-up open over whichever view was first reached with it
        bool queued = false;        // in its stage's list of states to play
        std::uint32_t stage = kNone;
        std::uint32_t wayRead = kNone;  // the flags the move here from its parent read, in wayReads_
    };
    // The states that share a combination of flags: the first reached, and
    // whether all the others have been reached from it and played.
    struct Stage {
        std::uint32_t entry = kNone;
        bool expanded = false;
        std::vector<bool> flags;
    };
    // A move out of the stage being played, not followed until the stage is done.
    struct Exit {
        std::uint32_t from;
        Move move;
        std::uint32_t taps;
        engine::StateWords words;
        bool closeUp;
        std::vector<bool> flags;
        std::vector<int> read;
    };
    // The cheapest move into an ending.
    struct Best {
        std::uint32_t node = kNone;
        Move move;
        std::uint32_t dist = UINT32_MAX;
    };

    void open();
    // What tells the state from every other (see intern).
    std::span<const std::int32_t> key(std::uint32_t id) const {
        return {arena_.data() + nodes_[id].offset, nodes_[id].size};
    }
    // The state itself, as captured.
    std::span<const std::int32_t> words(std::uint32_t id) const {
        return nodes_[id].own == kNone ? key(id) : std::span<const std::int32_t>(ownWords_[nodes_[id].own]);
    }
    std::uint32_t intern(const engine::StateWords& state, bool closeUp);
    bool reach(std::uint32_t from, std::uint32_t to, const Move& move, std::uint32_t taps);
    std::uint32_t stageOf(std::uint32_t node, const std::vector<bool>& flags);
    void playStage(std::uint32_t stage, SolveReport& report);
    void leaveStage(std::uint32_t stage);
    std::optional<OrderFreeMoves::Group> firstMoves(std::uint32_t stage) const;
    std::vector<int> wayTo(std::uint32_t node, std::uint32_t stage) const;
    void expand(std::uint32_t id);
    void restoreOrigin();
    void pressObject(std::int32_t number, std::vector<bool>& reads);
    void within(std::uint32_t from, std::uint32_t to, const Move& move, std::uint32_t taps, std::vector<int> read);
    void follow(std::uint32_t from, std::uint32_t to, const Move& move, std::uint32_t taps);
    void playEveryOrder(SolveReport& report);
    void playStages(SolveReport& report);
    bool play(const Action& action, int item);
    void learnSlot(const Action& action, const std::vector<bool>& flags);
    bool unselect(int item);
    void noteScreen();

    // Analysis once the search is over.
    void reportEndings(SolveReport& report);
    void reportSoftlocks(SolveReport& report);
    void reportCoverage(SolveReport& report);
    std::vector<Move> movesTo(std::uint32_t id) const;
    Route replay(const std::vector<Move>& moves, std::uint32_t last, SolveReport& report);
    std::string describe(const Move& move) const;

    const engine::SceneLibrary& scenes_;
    SolveSettings settings_;
    EffectTrace trace_;
    EffectWatch watch_;
    std::unique_ptr<Session> session_;
    std::unique_ptr<engine::WorldStates> states_;
    std::unique_ptr<RoomParts> parts_;
    bool damaged_ = false;

    std::vector<std::int32_t> arena_;
    std::vector<engine::StateWords> ownWords_;
    std::size_t roomStripNumber_ = 0;
    bool foldCloseUps_;
    bool tryOut_;
    std::vector<Node> nodes_;
    std::unordered_multimap<std::uint64_t, std::uint32_t> index_;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> edges_;
    // By the taps to them: states to play, playing every order; else stages, by their first state.
    std::vector<std::vector<std::uint32_t>> buckets_;
    std::vector<Stage> stages_;
    std::unordered_map<std::vector<bool>, std::uint32_t> stageNumbers_;
    std::vector<std::uint32_t> toPlay_;  // the stage's states still to be played
    std::vector<Exit> exits_;
    std::vector<std::vector<int>> wayReads_;
    std::unique_ptr<OrderFreeMoves> orders_;
    std::vector<Best> best_ = std::vector<Best>(game::MovesKelo::kEndings.size());

    // The state being expanded, as it was before each of its moves.
    struct Origin {
        std::uint32_t id = kNone;
        engine::StateWords words;
        engine::StateWords elsewhere;  // the words without the room strip's place
        std::uint32_t elsewhereNumber = kNone;  // of those words, in elsewhereNumbers_
        std::vector<bool> flags;
        engine::Vec3 roomAt, itemsAt;
        std::uint32_t combination = kNone;
        Look look;
        int place = 0;  // the view, or -1 - the close-up's number when one is open
        bool flagsNoted = false;  // in flagSeen_
    } origin_;
    // Each item's slot in the bar, learnt when a tap selects or unselects it.
    struct Slot {
        std::int32_t button = -1;
        engine::Vec2 point;
    };
    std::vector<Slot> slots_ = std::vector<Slot>(game::flag::kItems + 1);
    // What a button outside the views did, by the state without its view,
    // the button and the item selected first: where it led, if anywhere.
    struct Outcome {
        std::uint32_t node = kNone;
        std::uint32_t taps = 0;
        Move move;
        bool looked = false;
        Answer answer = Answer::Nothing;
    };
    struct WordsHash {
        std::size_t operator()(const engine::StateWords& w) const { return hashOf(w); }
    };
    // The words without the view, numbered as first met; and by their number,
    // the button and the item selected first, the outcome.
    std::unordered_map<engine::StateWords, std::uint32_t, WordsHash> elsewhereNumbers_;
    struct OutsideTap {
        std::uint32_t elsewhere;
        std::int32_t button, item;
        bool operator==(const OutsideTap&) const = default;
    };
    struct OutsideTapHash {
        std::size_t operator()(const OutsideTap& t) const {
            return hashOf(std::array{static_cast<std::int32_t>(t.elsewhere), t.button, t.item});
        }
    };
    std::unordered_map<OutsideTap, Outcome, OutsideTapHash> outsideSeen_;
    std::vector<bool> inRoom_;  // by object number: under the room strip

    std::vector<bool> tappable_, flagSeen_, viewSeen_, closeUpSeen_;
    std::vector<std::string> buttonPaths_;               // of every object, by number
    std::vector<std::vector<std::string>> buttonCalls_;  // Type.Operation of each button's bindings
    std::vector<std::size_t> buttons_;                   // the numbers of the objects with a button
    std::set<std::string> unfollowed_;

    // Fairness: what the player sees, what each tap did, the hint's stages.
    void answered(const Action& action, const Move& move, Answer answer, const std::vector<bool>& reads);
    std::size_t hintStage() const { return parts_->hint ? parts_->hint->currentStage() : 0; }
    void reportFairness(SolveReport& report);
    Route routeThrough(const Tap& tap, SolveReport& report);
    std::unique_ptr<Fairness> fairness_;
    platform::DisplayList drawn_;
    std::vector<std::uint32_t> combinationOf_;  // by node, once played
    Predecessors into_;                         // who leads into each state, once the search is over
    std::vector<char> alive_;                   // by node: an ending can be reached from it
    std::vector<bool> noReads_;                 // for a move not played again
    std::vector<bool> pressedFrom_;             // the flags before a press
};

// A new session of the room; after the first, the tracker follows it into
// the same numbering of objects.
void Explorer::open() {
    session_.reset();  // one world at a time: the old one hands back World::current
    session_ = std::make_unique<Session>(scenes_, settings_.room, trace_);
    session_->world().setObserver(&watch_);
    if (!states_) {
        states_ = std::make_unique<engine::WorldStates>(session_->world());
    } else if (!states_->rebind(session_->world())) {
        throw Unsolvable("The scene \"" + settings_.room +
                         "\" is not built the same way twice, so it cannot be solved.");
    }
    parts_ = std::make_unique<RoomParts>(session_->world(), *states_, settings_.room);
    session_->onFrame = [this] { noteScreen(); };
    damaged_ = false;
}

std::uint32_t Explorer::intern(const engine::StateWords& state, bool closeUp) {
    closeUp = closeUp && foldCloseUps_;
    engine::StateWords k = keyOf(*states_, *parts_, state, closeUp, roomStripNumber_);
    std::uint64_t h = hashOf(k);
    auto [first, last] = index_.equal_range(h);
    for (auto it = first; it != last; ++it)
        if (sameWords(key(it->second), k)) return it->second;
    auto id = static_cast<std::uint32_t>(nodes_.size());
    Node node;
    node.offset = static_cast<std::uint32_t>(arena_.size());
    node.size = static_cast<std::uint32_t>(k.size());
    arena_.insert(arena_.end(), k.begin(), k.end());
    node.folded = closeUp;
    if (k != state) {
        node.own = static_cast<std::uint32_t>(ownWords_.size());
        ownWords_.push_back(state);
    }
    nodes_.push_back(node);
    combinationOf_.push_back(kNone);
    index_.emplace(h, id);
    return id;
}

// True when `to` is reached by a shorter way than before.
bool Explorer::reach(std::uint32_t from, std::uint32_t to, const Move& move, std::uint32_t taps) {
    edges_.emplace_back(from, to);
    std::uint32_t dist = nodes_[from].dist + taps;
    if (dist >= nodes_[to].dist) return false;
    // A folded close-up keeps the way it was first reached by: its words, and
    // so the moves on from it, hold the view behind it that way gave.
    if (nodes_[to].folded && nodes_[to].parent != kNone) return false;
    nodes_[to].dist = dist;
    nodes_[to].parent = from;
    nodes_[to].move = move;
    return true;
}

// The stage of a state just reached with `flags`; a new one begins with it.
std::uint32_t Explorer::stageOf(std::uint32_t node, const std::vector<bool>& flags) {
    if (nodes_[node].stage != kNone) return nodes_[node].stage;
    auto [it, added] = stageNumbers_.emplace(flags, static_cast<std::uint32_t>(stages_.size()));
    if (added) {
        stages_.push_back({node, false, flags});
        std::uint32_t dist = nodes_[node].dist;
        if (buckets_.size() <= dist) buckets_.resize(dist + 1);
        buckets_[dist].push_back(it->second);
    }
    nodes_[node].stage = it->second;
    return it->second;
}

void Explorer::noteScreen() {
    if (int view = game::views::viewAt(parts_->roomStrip->localPosition().x))
        viewSeen_[static_cast<std::size_t>(view - 1)] = true;
    if (int k = game::views::itemViewAt(parts_->itemStrip->localPosition().x); k >= 0)
        closeUpSeen_[static_cast<std::size_t>(k)] = true;
}

// Every move from a state: each one played from the state as it was, and
// followed when it changed the flags or moved a strip. The item slots are
// not moves of their own: a tap that reads which item is selected is played
// again after each slot on screen, and a move that leaves an item selected
// ends by unselecting it where it can. A state with an item selected and the
// same without are one tap apart both ways, so nothing is lost by keeping to
// the second, and the states are fewer by the number of items held.
void Explorer::expand(std::uint32_t id) {
    origin_.id = id;
    origin_.words.assign(words(id).begin(), words(id).end());
    origin_.elsewhere = states_->without(origin_.words, std::array{roomStripNumber_}, {});
    origin_.elsewhereNumber =
        elsewhereNumbers_.emplace(origin_.elsewhere, static_cast<std::uint32_t>(elsewhereNumbers_.size()))
            .first->second;
    restoreOrigin();
    nodes_[id].expanded = true;
    noteScreen();
    origin_.flags = parts_->flags->flags;
    origin_.flagsNoted = false;
    origin_.combination = fairness_->combination(origin_.flags, [this] { return hintStage(); });
    combinationOf_[id] = origin_.combination;
    origin_.roomAt = parts_->roomStrip->localPosition();
    origin_.itemsAt = parts_->itemStrip->localPosition();
    if (!tryOut_) origin_.look = lookOf(session_->world(), parts_->bar, drawn_);
    int closeUpOpen = game::views::itemViewAt(origin_.itemsAt.x);
    origin_.place = closeUpOpen >= 0 ? -1 - closeUpOpen : game::views::viewAt(origin_.roomAt.x);

    std::vector<engine::TapTarget> targets = engine::tapTargets(session_->world());
    std::vector<std::int32_t> onScreen;  // numbers, as a move may build the world anew
    bool closeUp = !(origin_.itemsAt.x == game::views::kItemStripClosedX);
    for (const engine::TapTarget& t : targets) {
        onScreen.push_back(parts_->buttonObject.at(t.button));
        tappable_[static_cast<std::size_t>(onScreen.back())] = true;
        if (closeUp && foldCloseUps_ && inRoom_[static_cast<std::size_t>(onScreen.back())])
            throw CloseUpsLetTapsThrough();
    }
    std::vector<Action> actions = actionsOn(*parts_, targets);
    std::vector<const Action*> looking;
    for (const Action& action : actions)
        if (play(action, 0)) looking.push_back(&action);
    for (int item = 1; item <= game::flag::kItems; ++item) {
        std::int32_t slot = slots_[static_cast<std::size_t>(item)].button;
        if (std::find(onScreen.begin(), onScreen.end(), slot) == onScreen.end()) continue;
        for (const Action* action : looking) play(*action, item);
    }
}

void Explorer::restoreOrigin() {
    if (damaged_) open();
    states_->restore(origin_.words);
}

void Explorer::pressObject(std::int32_t number, std::vector<bool>& reads) {
    std::uint64_t effects = trace_.effects;
    pressedFrom_ = parts_->flags->flags;
    watch_.reads = &reads;
    session_->press(*states_->object(static_cast<std::size_t>(number))->getComponent<engine::Button>());
    watch_.reads = nullptr;
    if (session_->leaving()) return;
    // A tap that showed, moved, set and started nothing leaves nothing to follow.
    if (trace_.effects != effects || parts_->flags->flags != pressedFrom_ || session_->waiting()) session_->settle();
}

// Plays one move from the state being expanded (after tapping `item`'s slot,
// unless 0) and follows it. True when the move's own taps read which item is
// selected, so that it may do otherwise with another.
bool Explorer::play(const Action& action, int item) {
    Move move = action.move;
    move.item = item;
    std::uint32_t taps = static_cast<std::uint32_t>(action.points.size()) + (item ? 1 : 0);
    // A button outside the views does the same over every view of a state.
    bool outside = foldCloseUps_ && action.buttons.size() == 1 && !inRoom_[static_cast<std::size_t>(action.buttons[0])];
    OutsideTap seen{origin_.elsewhereNumber, outside ? action.buttons[0] : -1, item};
    if (outside) {
        if (auto known = outsideSeen_.find(seen); known != outsideSeen_.end()) {
            const Outcome& o = known->second;
            if (o.node != kNone) within(origin_.id, o.node, o.move, o.taps, {});
            answered(action, move, o.answer, noReads_);
            return o.looked;
        }
    }
    std::vector<bool> slotReads(origin_.flags.size()), reads(origin_.flags.size());
    auto remember = [&](Outcome o) {
        answered(action, move, o.answer, reads);
        if (outside) outsideSeen_.emplace(seen, o);
        return o.looked;
    };
    restoreOrigin();
    std::uint64_t effects = trace_.effects;
    if (item) pressObject(slots_[static_cast<std::size_t>(item)].button, slotReads);
    std::uint64_t ownEffects = trace_.effects;  // of the move's own taps, without the slot's
    for (std::int32_t b : action.buttons) {
        if (session_->leaving()) break;
        pressObject(b, reads);
    }
    bool looked = false;
    for (int k = 1; k <= game::flag::kItems; ++k)
        looked = looked || reads[static_cast<std::size_t>(game::flag::selected(k))];

    std::uint32_t id = origin_.id;
    if (auto scene = session_->leaving()) {
        damaged_ = true;
        const auto& endings = game::MovesKelo::kEndings;
        auto e = static_cast<std::size_t>(std::find(endings.begin(), endings.end(), *scene) - endings.begin());
        answered(action, move, Answer::Progress, reads);
        if (e == endings.size()) return looked;  // the title or quitting: not a way through the room
        nodes_[id].endings |= static_cast<std::uint8_t>(1u << e);
        if (nodes_[id].dist + taps < best_[e].dist) best_[e] = {id, move, nodes_[id].dist + taps};
        return looked;
    }
    if (!states_->intact()) {
        damaged_ = true;
        unfollowed_.insert(describe(move));
        return looked;
    }
    // Captured before anything else, so that the tracker knows what the next restore undoes.
    engine::StateWords after = states_->capture();
    const std::vector<bool>& flags = parts_->flags->flags;
    bool sameFlags = flags == origin_.flags;
    // Also the selections, which no kept state holds; the state's own flags once.
    if (!sameFlags || !origin_.flagsNoted) {
        for (std::size_t i = 0; i < flags.size(); ++i)
            if (flags[i]) flagSeen_[i] = true;
        origin_.flagsNoted = origin_.flagsNoted || sameFlags;
    }
    bool moved = !(parts_->roomStrip->localPosition() == origin_.roomAt) ||
                 !(parts_->itemStrip->localPosition() == origin_.itemsAt);
    // A look at a window, a sound, a refused answer: nothing to follow, but
    // what a window shows can be tapped.
    if (!moved && sameFlags) {
        if (trace_.effects != effects)
            for (const engine::TapTarget& t : engine::tapTargets(session_->world()))
                tappable_[static_cast<std::size_t>(parts_->buttonObject.at(t.button))] = true;
        // A lock's dials turn as it is set: a refused answer shows nothing more.
        bool shown = trace_.effects != ownEffects && !move.lock;
        return remember({kNone, 0, move, looked, shown ? Answer::Other : Answer::Nothing});
    }
    if (!moved && sameButSelection(flags, origin_.flags)) {
        if (item == 0 && action.buttons.size() == 1) learnSlot(action, flags);
        return remember({kNone, 0, move, false, Answer::Other});  // a slot: the same place with another item selected
    }
    bool progress = !sameFlags && !fairness_->progressBetween(origin_.flags, flags).empty();
    answered(action, move, moved || progress ? Answer::Progress : Answer::Other, reads);
    if (progress && !tryOut_) {
        bool alike = lookOf(session_->world(), parts_->bar, drawn_).frame == origin_.look.frame;
        fairness_->progressed({id, move}, origin_.place, origin_.flags, flags, alike, hintStage());
    }
    // Only a tap on a slot, to unselect, can change the flags from here on.
    int selected = selectedItem(flags);
    if (selected && unselect(selected)) {
        move.unselect = true;
        ++taps;
        after = states_->capture();
    }
    std::vector<int> read;
    for (std::size_t f = 0; f < reads.size(); ++f)
        if (reads[f] || slotReads[f]) read.push_back(static_cast<int>(f));
    bool closeUp = !(parts_->itemStrip->localPosition().x == game::views::kItemStripClosedX);
    bool changed = selected ? parts_->flags->flags != origin_.flags : !sameFlags;
    if (changed && !settings_.everyOrder) {
        exits_.push_back({id, move, taps, std::move(after), closeUp, parts_->flags->flags, std::move(read)});
        return looked;
    }
    std::uint32_t next = intern(after, closeUp);
    within(id, next, move, taps, std::move(read));
    // Only a state with a close-up open is the same whatever the view behind.
    if (nodes_[next].folded && outside) outsideSeen_.emplace(seen, Outcome{next, taps, move, looked, Answer::Progress});
    return looked;
}

// A move that kept the flags: its state is one more of the stage's, to be played.
void Explorer::within(std::uint32_t from, std::uint32_t to, const Move& move, std::uint32_t taps,
                      std::vector<int> read) {
    if (settings_.everyOrder) return follow(from, to, move, taps);
    if (reach(from, to, move, taps) && !read.empty()) {
        nodes_[to].wayRead = static_cast<std::uint32_t>(wayReads_.size());
        wayReads_.push_back(std::move(read));
    }
    // A state may have been reached from another stage before its own is played.
    nodes_[to].stage = nodes_[from].stage;
    if (nodes_[to].queued) return;
    nodes_[to].queued = true;
    toPlay_.push_back(to);
}

// Playing every order of moves: a state reached by a shorter way is played (again) at that distance.
void Explorer::follow(std::uint32_t from, std::uint32_t to, const Move& move, std::uint32_t taps) {
    if (!reach(from, to, move, taps)) return;
    std::uint32_t dist = nodes_[to].dist;
    if (buckets_.size() <= dist) buckets_.resize(dist + 1);
    buckets_[dist].push_back(to);
}

// The flags the moves from the stage's first state to `node` read.
std::vector<int> Explorer::wayTo(std::uint32_t node, std::uint32_t stage) const {
    std::vector<int> out;
    for (std::uint32_t n = node; n != stages_[stage].entry && n != kNone && nodes_[n].stage == stage;
         n = nodes_[n].parent)
        if (nodes_[n].wayRead != kNone) {
            const std::vector<int>& r = wayReads_[nodes_[n].wayRead];
            out.insert(out.end(), r.begin(), r.end());
        }
    return out;
}

// Every state of a stage, reached from its first one by moves that keep its
// flags; then the moves out of it.
void Explorer::playStage(std::uint32_t stage, SolveReport& report) {
    stages_[stage].expanded = true;
    toPlay_.assign(1, stages_[stage].entry);
    nodes_[stages_[stage].entry].queued = true;
    for (std::size_t i = 0; i < toPlay_.size(); ++i) {
        std::uint32_t id = toPlay_[i];
        if (nodes_[id].expanded) continue;
        if (nodes_.size() >= settings_.maxStates) {
            report.complete = false;
            break;
        }
        expand(id);
    }
    leaveStage(stage);
}

// Follows the moves out of the stage: all of them, or only those of the
// smallest group of actors whose moves may be made first in any order of
// play (see OrderFreeMoves), when each of them sets a flag nothing clears.
void Explorer::leaveStage(std::uint32_t stage) {
    std::optional<OrderFreeMoves::Group> first = firstMoves(stage);
    for (const Exit& e : exits_) {
        if (first && !first->count(orders_->actorOf(e.move.button))) continue;
        std::uint32_t next = intern(e.words, e.closeUp);
        reach(e.from, next, e.move, e.taps);
        stageOf(next, e.flags);
    }
    // What was kept for playing the stage is of no use to any other.
    exits_.clear();
    outsideSeen_.clear();
    elsewhereNumbers_.clear();
    wayReads_.clear();
}

std::optional<OrderFreeMoves::Group> Explorer::firstMoves(std::uint32_t stage) const {
    const std::vector<bool>& flags = stages_[stage].flags;
    auto hasExit = [&](int actor) {
        return std::any_of(exits_.begin(), exits_.end(),
                           [&](const Exit& e) { return orders_->actorOf(e.move.button) == actor; });
    };
    std::optional<OrderFreeMoves::Group> best;
    for (const Exit& seed : exits_) {
        OrderFreeMoves::Group group{orders_->actorOf(seed.move.button)};
        for (bool grown = true; grown && *group.begin() >= 0;) {
            std::vector<int> changed, read;
            bool progress = true;
            for (const Exit& e : exits_) {
                if (!group.count(orders_->actorOf(e.move.button))) continue;
                progress = progress && orders_->progresses(flags, e.flags);
                for (std::size_t f = 0; f < flags.size(); ++f)
                    if (flags[f] != e.flags[f]) changed.push_back(static_cast<int>(f));
                std::vector<int> way = wayTo(e.from, stage);
                read.insert(read.end(), e.read.begin(), e.read.end());
                read.insert(read.end(), way.begin(), way.end());
            }
            std::optional<OrderFreeMoves::Group> others = orders_->conflicts(group, flags, changed, read);
            if (!progress || !others || !std::all_of(others->begin(), others->end(), hasExit)) break;
            if (others->empty() && (!best || group.size() < best->size())) best = group;
            grown = !others->empty();
            group.insert(others->begin(), others->end());
        }
    }
    return best;
}

// The slot a tap turned out to be: the item it selected, or the one it unselected.
void Explorer::learnSlot(const Action& action, const std::vector<bool>& flags) {
    int item = selectedItem(flags);
    if (!item) item = selectedItem(origin_.flags);
    if (item) slots_[static_cast<std::size_t>(item)] = {action.buttons[0], action.points[0]};
}

// Taps the slot of the selected `item` when a tap at it reaches the slot.
bool Explorer::unselect(int item) {
    const Slot& slot = slots_[static_cast<std::size_t>(item)];
    if (slot.button < 0) return false;
    engine::Button* hit = engine::hitTest(session_->world(), slot.point);
    if (!hit || parts_->buttonObject.at(hit) != slot.button) return false;
    std::vector<bool> reads(parts_->flags->flags.size());
    pressObject(slot.button, reads);
    return !session_->leaving();
}

SolveReport Explorer::run() {
    auto started = std::chrono::steady_clock::now();
    open();
    std::size_t objects = states_->objectCount();
    tappable_.assign(objects, false);
    flagSeen_.assign(parts_->flags->flags.size(), false);
    viewSeen_.assign(game::views::kViews, false);
    closeUpSeen_.assign(game::views::kItemViews, false);
    buttonCalls_.resize(objects);
    for (std::size_t i = 0; i < objects; ++i) {
        engine::GameObject* o = states_->object(i);
        buttonPaths_.push_back(o->path());
        auto* button = o->getComponent<engine::Button>();
        if (!button) continue;
        buttons_.push_back(i);
        for (const engine::Binding& b : button->onClick)
            if (engine::Component* c = b.target.get())
                buttonCalls_[i].push_back(c->type().name + "." + engine::describeCall(*b.operation, b.arg));
    }

    SolveReport report;
    report.room = settings_.room;
    roomStripNumber_ = states_->indexOf(*parts_->roomStrip);
    for (std::size_t i = 0; i < objects; ++i) inRoom_.push_back(under(*states_->object(i), *parts_->roomStrip));
    orders_ = std::make_unique<OrderFreeMoves>(*states_, *parts_->roomStrip, *parts_->itemStrip, parts_->locks);
    report.hinted = parts_->hint != nullptr;
    noReads_.assign(parts_->flags->flags.size(), false);
    fairness_ = std::make_unique<Fairness>(parts_->flags->flags.size(), parts_->unseen,
                                           parts_->hint ? stagesOf(*parts_->hint) : HintStages());
    if (settings_.everyOrder) playEveryOrder(report);
    else playStages(report);
    report.states = nodes_.size();
    report.flagCombinations = fairness_->combinations();
    report.everyOrder = settings_.everyOrder;
    parts_.reset();
    session_.reset();
    reportEndings(report);
    reportSoftlocks(report);
    if (!tryOut_) reportFairness(report);
    reportCoverage(report);
    for (const std::string& tap : unfollowed_)
        report.notes.push_back("Tapping " + tap + " makes or destroys objects of the scene, so it was not followed.");
    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return report;
}

void Explorer::playEveryOrder(SolveReport& report) {
    std::uint32_t root = intern(states_->capture(), false);
    nodes_[root].dist = 0;
    buckets_.assign(1, {root});
    for (std::size_t d = 0; d < buckets_.size() && report.complete; ++d) {
        for (std::size_t i = 0; i < buckets_[d].size(); ++i) {
            std::uint32_t id = buckets_[d][i];
            if (nodes_[id].expanded || nodes_[id].dist != d) continue;
            if (nodes_.size() >= settings_.maxStates) {
                report.complete = false;
                break;
            }
            expand(id);
        }
        std::vector<std::uint32_t>().swap(buckets_[d]);
    }
}

void Explorer::playStages(SolveReport& report) {
    std::uint32_t root = intern(states_->capture(), false);
    nodes_[root].dist = 0;
    stageOf(root, parts_->flags->flags);
    for (std::size_t d = 0; d < buckets_.size() && report.complete; ++d) {
        for (std::size_t i = 0; i < buckets_[d].size() && report.complete; ++i)
            if (!stages_[buckets_[d][i]].expanded) playStage(buckets_[d][i], report);
        std::vector<std::uint32_t>().swap(buckets_[d]);
    }
}

std::vector<Move> Explorer::movesTo(std::uint32_t id) const {
    std::vector<Move> moves;
    for (; nodes_[id].parent != kNone; id = nodes_[id].parent) moves.push_back(nodes_[id].move);
    std::reverse(moves.begin(), moves.end());
    return moves;
}

std::string Explorer::describe(const Move& move) const {
    if (move.button < 0) return "nothing";
    std::string out = buttonPaths_[static_cast<std::size_t>(move.button)];
    if (move.lock) out += " (the lock set and answered)";
    if (move.item) out += " (after tapping item " + std::to_string(move.item) + "'s slot)";
    return out;
}

// Plays the moves again in a new session, as the written walk-through will,
// checking that each one reaches the state the search reached. `last`, if
// given, is the number of the node the moves should end on.
Route Explorer::replay(const std::vector<Move>& moves, std::uint32_t last, SolveReport& report) {
    EffectTrace quiet;
    Session session(scenes_, settings_.room, quiet);
    engine::WorldStates states(session.world());
    RoomParts parts(session.world(), states, settings_.room);
    std::vector<std::uint32_t> path;
    for (std::uint32_t id = last; id != kNone; id = nodes_[id].parent) path.push_back(id);
    std::reverse(path.begin(), path.end());

    Route route;
    auto tapAt = [&](engine::Vec2 p) {
        auto hit = engine::hitTest(session.world(), p);
        std::string button = hit ? hit->gameObject().path() : std::string();
        route.taps.push_back({p, button, session.frame()});
        session.tap(p);
    };
    auto slotPoint = [&](int item) {
        std::int32_t slot = slots_[static_cast<std::size_t>(item)].button;
        std::vector<engine::TapTarget> targets = engine::tapTargets(session.world());
        auto at = std::find_if(targets.begin(), targets.end(),
                               [&](const engine::TapTarget& t) { return parts.buttonObject.at(t.button) == slot; });
        return at == targets.end() ? std::optional<engine::Vec2>() : at->point;
    };
    for (std::size_t m = 0; m < moves.size(); ++m) {
        const Move& move = moves[m];
        std::vector<Action> actions = actionsOn(parts, engine::tapTargets(session.world()));
        auto action = std::find_if(actions.begin(), actions.end(), [&](const Action& a) {
            return a.move.button == move.button && a.move.lock == move.lock;
        });
        std::optional<engine::Vec2> slot = move.item ? slotPoint(move.item) : std::nullopt;
        if (action == actions.end() || (move.item && !slot)) {
            report.notes.push_back("The route through " + describe(move) + " could not be played again.");
            return route;
        }
        if (slot) tapAt(*slot);
        for (engine::Vec2 p : action->points) {
            if (session.leaving()) break;
            tapAt(p);
        }
        if (move.unselect && !session.leaving()) {
            int item = selectedItem(parts.flags->flags);
            std::optional<engine::Vec2> at = item ? slotPoint(item) : std::nullopt;
            if (at) tapAt(*at);
        }
        bool closeUp = foldCloseUps_ && !(parts.itemStrip->localPosition().x == game::views::kItemStripClosedX);
        if (m + 1 < path.size() &&
            !sameWords(keyOf(states, parts, states.capture(), closeUp, roomStripNumber_), key(path[m + 1])))
            report.notes.push_back("The route through " + describe(move) + " did not play the same way again.");
    }
    // Leaving: the fade runs out, and the next frame switches the scene.
    engine::SceneFader* fader = session.world().fader();
    while (session.leaving() && fader && fader->alpha() < 1) session.step();
    route.endFrame = session.frame() + (session.leaving() ? 1 : 0);
    return route;
}

void Explorer::reportEndings(SolveReport& report) {
    for (std::size_t e = 0; e < best_.size(); ++e) {
        SolveReport::Ending ending{game::MovesKelo::kEndings[e], best_[e].node != kNone, {}, settings_.everyOrder};
        if (ending.reachable) {
            std::vector<Move> moves = movesTo(best_[e].node);
            moves.push_back(best_[e].move);
            ending.route = replay(moves, best_[e].node, report);
        }
        report.endings.push_back(std::move(ending));
    }
}

// A state is softlocked when no ending can be reached from it. A state the
// search did not get to expand might still lead on, so it counts as alive.
void Explorer::reportSoftlocks(SolveReport& report) {
    std::size_t n = nodes_.size();
    std::vector<std::uint32_t>& start = into_.start;
    std::vector<std::uint32_t>& preds = into_.from;
    start.assign(n + 1, 0);
    preds.resize(edges_.size());
    for (auto& [from, to] : edges_) ++start[to + 1];
    for (std::size_t i = 0; i < n; ++i) start[i + 1] += start[i];
    std::vector<std::uint32_t> fill(start.begin(), start.end() - 1);
    for (auto& [from, to] : edges_) preds[fill[to]++] = from;
    std::vector<std::pair<std::uint32_t, std::uint32_t>>().swap(edges_);

    std::vector<char>& alive = alive_;
    alive.assign(n, 0);
    std::vector<std::uint32_t> queue;
    for (std::uint32_t i = 0; i < n; ++i)
        if (!nodes_[i].expanded || nodes_[i].endings) alive[i] = 1, queue.push_back(i);
    while (!queue.empty()) {
        std::uint32_t v = queue.back();
        queue.pop_back();
        for (std::uint32_t k = start[v]; k < start[v + 1]; ++k)
            if (!alive[preds[k]]) alive[preds[k]] = 1, queue.push_back(preds[k]);
    }

    // Each dead state belongs to the way in on its shortest route: its own
    // move if it was reached from a live state, else its parent's way in.
    std::vector<std::uint32_t> dead;
    for (std::uint32_t i = 0; i < n; ++i)
        if (!alive[i]) dead.push_back(i);
    std::sort(dead.begin(), dead.end(), [&](auto a, auto b) { return nodes_[a].dist < nodes_[b].dist; });
    report.softlockedStates = dead.size();
    std::unordered_map<std::uint32_t, std::size_t> wayOf;  // dead node -> index into ways
    struct Way {
        Move move;
        std::uint32_t first;
        std::size_t states = 0;
    };
    std::vector<Way> ways;
    for (std::uint32_t v : dead) {
        std::uint32_t p = nodes_[v].parent;
        std::size_t w;
        if (p != kNone && !alive[p]) {
            w = wayOf.at(p);
        } else {
            auto it =
                std::find_if(ways.begin(), ways.end(), [&](const Way& way) { return way.move == nodes_[v].move; });
            w = static_cast<std::size_t>(it - ways.begin());
            if (it == ways.end()) ways.push_back({nodes_[v].move, v, 0});
        }
        wayOf[v] = w;
        ++ways[w].states;
    }
    for (const Way& way : ways) {
        SolveReport::WayIn in;
        in.states = way.states;
        if (way.move.button >= 0) {
            in.button = buttonPaths_[static_cast<std::size_t>(way.move.button)];
            in.operations = buttonCalls_[static_cast<std::size_t>(way.move.button)];
        }
        in.route = replay(movesTo(way.first), way.first, report);
        report.waysIn.push_back(std::move(in));
    }
}

void Explorer::answered(const Action& action, const Move& move, Answer answer, const std::vector<bool>& reads) {
    if (tryOut_) return;
    fairness_->answered({origin_.id, move}, origin_.combination, origin_.look.whole(), origin_.place,
                        action.points.back(), answer, reads);
}

// The route to the tap's state, and the tap.
Route Explorer::routeThrough(const Tap& tap, SolveReport& report) {
    std::vector<Move> moves = movesTo(tap.node);
    moves.push_back(tap.move);
    return replay(moves, tap.node, report);
}

std::string placeName(int place) {
    return place < 0 ? "close-up " + game::views::itemViewName(-1 - place) : "view " + std::to_string(place);
}

void Explorer::reportFairness(SolveReport& report) {
    auto button = [&](const Tap& tap) { return buttonPaths_[static_cast<std::size_t>(tap.move.button)]; };
    for (const Fairness::Difference& d : fairness_->differences())
        report.hiddenDifferences.push_back({placeName(d.place), button(d.does), d.point, d.does.move.item, d.set,
                                            d.clear, routeThrough(d.does, report), routeThrough(d.nothing, report)});
    for (const Fairness::Silent& s : fairness_->silent())
        report.silentProgress.push_back(
            {placeName(s.place), button(s.tap), s.tap.move.item, s.set, s.cleared, routeThrough(s.tap, report)});
    for (const Fairness::Back& b : fairness_->backs())
        report.hintFaults.push_back({HintFault::Kind::Back, b.from, b.to, fairness_->doneFlags(b.from), button(b.tap),
                                     routeThrough(b.tap, report)});
    std::vector<std::uint32_t> dist(nodes_.size()), standIn(nodes_.size(), kNone);
    std::vector<char> leaves(nodes_.size());
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        dist[i] = nodes_[i].dist;
        leaves[i] = nodes_[i].endings != 0;
        if (!nodes_[i].expanded && nodes_[i].stage != kNone) standIn[i] = stages_[nodes_[i].stage].entry;
    }
    Fairness::Graph graph{combinationOf_, dist, into_, alive_, leaves, standIn};
    for (const Fairness::StateFault& f : fairness_->hintStates(graph, report.complete))
        report.hintFaults.push_back(
            {f.kind, f.stage, 0, fairness_->doneFlags(f.stage), {}, replay(movesTo(f.node), f.node, report)});
}

void Explorer::reportCoverage(SolveReport& report) {
    report.viewCount = game::views::kViews;
    for (int v = 1; v <= game::views::kViews; ++v)
        if (viewSeen_[static_cast<std::size_t>(v - 1)]) report.viewsReached.push_back(v);
    report.closeUpCount = game::views::kItemViews;
    for (int k = 0; k < game::views::kItemViews; ++k)
        (closeUpSeen_[static_cast<std::size_t>(k)] ? report.closeUpsReached : report.closeUpsNotReached)
            .push_back(game::views::itemViewName(k));
    for (const std::string& handler : handlerCatalogue())
        (watch_.ran.count(handler) ? report.handlersRun : report.handlersNeverRun).push_back(handler);
    for (std::size_t b : buttons_)
        if (!tappable_[b]) report.buttonsNeverTappable.push_back(buttonPaths_[b]);
    for (const game::flag::FlagRange& range : game::flag::kUsedFlags)
        for (int f = range.first; f <= range.last; ++f)
            if (!flagSeen_[static_cast<std::size_t>(f)]) report.flagsNeverSet.push_back(f);
}

}  // namespace

namespace {

SolveReport search(const engine::SceneLibrary& scenes, const SolveSettings& settings, bool tryOut = false) {
    try {
        return Explorer(scenes, settings, true, tryOut).run();
    } catch (const CloseUpsLetTapsThrough&) {
        return Explorer(scenes, settings, false, tryOut).run();
    }
}

}  // namespace

SolveReport solve(const engine::SceneLibrary& scenes, const SolveSettings& settings) {
    if (settings.everyOrder || settings.everyOrderStates == 0) return search(scenes, settings);
    SolveSettings everyOrder = settings;
    everyOrder.everyOrder = true;
    everyOrder.maxStates = std::min(settings.maxStates, settings.everyOrderStates);
    SolveReport shortest = search(scenes, everyOrder, true);
    // Played again to look at fairness, which the first search left out; a search of every order is small.
    if (shortest.complete) return search(scenes, everyOrder);
    SolveReport report = search(scenes, settings);
    for (std::size_t e = 0; e < report.endings.size(); ++e)
        if (shortest.endings[e].reachable) report.endings[e] = shortest.endings[e];
    report.notes.insert(report.notes.end(), shortest.notes.begin(), shortest.notes.end());
    report.seconds += shortest.seconds;
    return report;
}

}  // namespace solve
