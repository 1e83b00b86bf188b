/*
 * Collects problems from two separate passes into one list. The first takes the scenes that build:
 * a SceneContent walks the object tree, judges references, window places and pictures on the spot,
 * and gathers bindings, notes and tappable objects. Missing bindings and banner overlaps are
 * judged after the walk, because they depend on the whole scene. The second pass reads the JSON
 * files as plain data, so asset names are checked in prefabs too, and in scenes that parse but
 * fail to build.
 */
#include "game/content/content_check.h"

#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/field_codec.h"
#include "engine/format.h"
#include "engine/game_object.h"
#include "engine/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "game/ad/admob_banner.h"
#include "game/content/built_scenes.h"
#include "game/content/unbound_operations.h"
#include "game/item/flag_pictures.h"
#include "game/kelo_flag_manager.h"
#include "game/move/daiarogu.h"
#include "game/move/moves_window_kelo.h"
#include "game/move/title_daiarogu.h"
#include "game/move/window_positions.h"
#include "game/sebgm/bgm_manager_kelo.h"
#include "platform/asset_file.h"

namespace game {

namespace {

using engine::Component;
using engine::GameObject;
using engine::SceneProblem;

// The search may match at position 0 alone, so the rest of the string is not scanned.
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
bool endsWith(const std::string& s, const char* suffix) {
    std::string_view tail(suffix);
    // The length test comes first: with a shorter string the subtraction would wrap around and
    // compare would throw.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Types whose operations a player must be able to reach, and which of them:
// the room's handlers, the slots and the close-up viewer's openers, the
// sequence and every lock's dials and answer (go-to operations may stay
// unbound: plain navigation uses only some of them).
struct MustBeBound {
    // Compared for equality with the component's type name, so a derived type needs a rule of its
    // own.
    std::string type;
    std::function<bool(const std::string&)> required;
};
const std::vector<MustBeBound>& mustBeBound() {
    // Built on the first call and kept, so iterators taken from separate calls belong to the same
    // vector.
    static const std::vector<MustBeBound> rules = [] {
        auto all = [](const std::string&) { return true; };
        std::vector<MustBeBound> r = {
            {"MovesKelo", [](const std::string& op) { return !startsWith(op, "STAGE") && !startsWith(op, "ITEM"); }},
            {"ItemWakuKelo", [](const std::string& op) { return endsWith(op, "waku") || op == "ITEM_CLOSE"; }},
            {"MoveAboutItemsKelo", [](const std::string& op) { return startsWith(op, "OpenItem"); }},
            {"KeloAmime1", [](const std::string& op) { return op == "Anime1"; }}};
        // Gives the names "Kelobox1Answer" to "Kelobox8Answer"; a further lock needs a higher
        // limit here.
        for (int n = 1; n <= 8; ++n) r.push_back({"Kelobox" + std::to_string(n) + "Answer", all});
        return r;
    }();
    return rules;
}

// Simulated and real banners cover this much of the canvas's top and bottom.
constexpr float kCanvasHalfHeight = 960;
// Leaves y from -810 to 810 free of banners (960 - 150 = 810).
constexpr float kBannerBand = 150;
constexpr int kLeastGdFlags = 3;
// Ten times the most a shipped button holds (the inventory's look button).
constexpr std::size_t kMostBindings = 100;

// Holds the state of one scene's check. It keeps plain pointers into the object tree, so it must
// not outlive the roots, and a new instance is needed for each scene because nothing is cleared.
class SceneContent {
public:
    SceneContent(std::string file, std::vector<SceneProblem>& problems) : file_(std::move(file)), problems_(problems) {}

    // The walk must finish first: a button may come later in the tree than the component it calls,
    // and a banner later than the objects it covers.
    void check(const std::vector<std::unique_ptr<GameObject>>& roots) {
        for (auto& root : roots) visit(*root);
        checkBindings();
        if (hasBanners_)
            for (const GameObject* o : tappable_) checkBannerBands(*o);
    }

private:
    void problem(const std::string& place, const std::string& message) { problems_.push_back({file_, place, message}); }

    // Goes depth first, an object's own components before its children. It does not look at
    // whether an object is active, so hidden windows are checked as well.
    void visit(const GameObject& o) {
        bool tappable = false;
        for (auto& c : o.components()) {
            components_.push_back(c.get());
            if (auto* button = dynamic_cast<const engine::Button*>(c.get())) {
                tappable = true;
                bindAll(c->path() + ".onClick", button->onClick);
            } else if (auto* slider = dynamic_cast<const engine::Slider*>(c.get())) {
                tappable = true;
                bindAll(c->path() + ".onValueChanged", slider->onValueChanged);
            }
            if (dynamic_cast<const AdmobHeader*>(c.get()) || dynamic_cast<const AdmobFooter*>(c.get()))
                hasBanners_ = true;
            if (auto* notes = dynamic_cast<const UnboundOperations*>(c.get())) readNotes(*notes);
            checkReferences(*c);
            checkComponent(*c);
        }
        // Added after the component loop, so an object is listed once even if it holds several
        // controls. One without width or height has no area to cover.
        if (tappable && o.size().x > 0 && o.size().y > 0) tappable_.push_back(&o);
        for (auto& child : o.children()) visit(*child);
    }

    // Too many bindings are reported but still recorded, so their targets are not also reported as
    // unbound. 100 bindings pass, 101 do not.
    void bindAll(const std::string& place, const std::vector<engine::Binding>& bindings) {
        if (bindings.size() > kMostBindings)
            problem(place, std::to_string(bindings.size()) + " bindings, more than the " +
                               std::to_string(kMostBindings) + " any room needs (each tap runs them all)");
        for (const auto& b : bindings) bind(b);
    }

    void bind(const engine::Binding& b) {
        // A binding without a target or an operation counts for nothing. The key holds the
        // component itself, so a button that calls one component does not satisfy another of the
        // same type.
        if (Component* target = b.target.get(); target && b.operation) bound_.insert({target, b.operation->name});
    }

    void readNotes(const UnboundOperations& notes) {
        std::string place = notes.path();
        if (notes.reasons.size() != notes.operations.size())
            problem(place, "every operation listed as unbound needs its reason, one for one");
        // Runs over the operations, since there may be fewer reasons. With three operations and
        // two reasons, the third gets no message of its own here but is still listed.
        for (std::size_t i = 0; i < notes.operations.size(); ++i) {
            if (i < notes.reasons.size() && notes.reasons[i].empty())
                problem(place + ".operations[" + std::to_string(i) + "]", "the reason is empty");
            // Entries have the form "Type.operation" and apply to the whole scene, not to one
            // component.
            listed_.insert(notes.operations[i]);
        }
    }

    void checkReferences(const Component& c) {
        // A field without an unsetReference function is skipped; for the others the function tells
        // whether this component's reference is unset.
        for (const engine::FieldInfo& f : c.type().fields)
            if (f.unsetReference && f.unsetReference(c)) problem(c.path() + "." + f.name, "the reference is not set");
    }

    void checkHidden(const engine::Ref<GameObject>& window, float hiddenX) {
        GameObject* w = window.get();
        // An unset window has no place to compare.
        if (!w) return;
        engine::Vec3 p = w->localPosition();
        // The comparison is exact, with no tolerance, and uses the position relative to the
        // parent.
        if (p.x != hiddenX || p.y != 0 || p.z != 0)
            problem(w->path(), "a window starts at its hidden place (" + std::to_string(static_cast<int>(hiddenX)) +
                                   ", 0, 0), not at (" + std::to_string(static_cast<int>(p.x)) + ", " +
                                   std::to_string(static_cast<int>(p.y)) + ", " +
                                   std::to_string(static_cast<int>(p.z)) + ")");
    }

    // A component is handled by the first type that matches. The flag count is part of the last
    // condition, so a GdManager with enough flags falls through without a message.
    void checkComponent(const Component& c) {
        if (auto* w = dynamic_cast<const MovesWindowKelo*>(&c)) {
            checkHidden(w->storywindow, window::kStoryHidden);
            checkHidden(w->Howto, window::kHowtoHidden);
            checkHidden(w->Menuwindow, window::kMenuHidden);
            checkHidden(w->SNSwindow, window::kSnsHidden);
            checkHidden(w->HINTwindow, window::kHintHidden);
            checkHidden(w->TITLEBACKWINDOW, window::kTitleBackHidden);
        } else if (auto* music = dynamic_cast<const BgmManagerKelo*>(&c)) {
            checkHidden(music->BgmWindow, window::kMusicHidden);
        } else if (auto* quit = dynamic_cast<const Daiarogu*>(&c)) {
            checkHidden(quit->End1, window::kQuitDialogHidden);
        } else if (auto* title = dynamic_cast<const TitleDaiarogu*>(&c)) {
            checkHidden(title->Title1, window::kTitleDialogHidden);
        } else if (auto* shown = dynamic_cast<const FlagPictures*>(&c)) {
            checkFlagPictures(*shown);
        } else if (auto* gd = dynamic_cast<const GdManager*>(&c); gd && gd->flags.size() < kLeastGdFlags) {
            problem(c.path() + ".flags", "GdManager holds at least " + std::to_string(kLeastGdFlags) + " flags, not " +
                                             std::to_string(gd->flags.size()));
        }
    }

    // Each picture has its flag and takes no taps: a tap goes through it to
    // what lies below, whichever way the flag stands.
    void checkFlagPictures(const FlagPictures& c) {
        std::string place = c.path();
        // Unequal counts do not stop the check: each list is then walked to its own end, so faulty
        // entries are reported in the same run.
        if (c.pictures.size() != c.flags.size())
            problem(place, "every picture needs the flag that shows it, one for one (" +
                               std::to_string(c.pictures.size()) + " pictures, " + std::to_string(c.flags.size()) +
                               " flags)");
        for (std::size_t i = 0; i < c.pictures.size(); ++i) {
            std::string entry = place + ".pictures[" + std::to_string(i) + "]";
            const GameObject* picture = c.pictures[i].get();
            if (!picture) problem(entry, "the picture is not set");
            else if (const GameObject* taker = tapTaker(*picture))
                problem(entry,
                        "\"" + taker->path() + "\" takes taps (a picture that a flag shows must let them through)");
        }
        for (std::size_t i = 0; i < c.flags.size(); ++i)
            if (!FlagPictures::isFlag(c.flags[i]))
                problem(place + ".flags[" + std::to_string(i) + "]",
                        std::to_string(c.flags[i]) + " is not a flag (0 to " +
                            std::to_string(keloFlagManager::kCount - 1) + ")");
    }

    // The object, or one inside it, that stops or takes a tap.
    static const GameObject* tapTaker(const GameObject& o) {
        // The object itself is tested before its children and the search ends at the first hit, so
        // a picture gets at most one such message.
        for (auto& c : o.components())
            if (c->tapRole() != Component::TapRole::None) return &o;
        for (auto& child : o.children())
            if (const GameObject* taker = tapTaker(*child)) return taker;
        return nullptr;
    }

    // Relies on bound_ and listed_ being complete, so it must run after the whole tree was
    // visited.
    void checkBindings() {
        for (const Component* c : components_) {
            const engine::TypeInfo& type = c->type();
            auto rule = std::find_if(mustBeBound().begin(), mustBeBound().end(),
                                     [&](const MustBeBound& r) { return r.type == type.name; });
            if (rule == mustBeBound().end()) continue;
            for (const engine::OperationInfo& op : type.operations) {
                // Operations that can't be bound or that take an argument are left out before the
                // type's rule is asked.
                if (!op.bindable || op.arg != engine::ArgKind::None || !rule->required(op.name)) continue;
                bool bound = bound_.count({c, op.name}) > 0;
                // The note names a type while the binding names a component. If two components of
                // one type are present, an operation must therefore be bound on both, or on
                // neither and listed.
                bool listed = listed_.count(type.name + "." + op.name) > 0;
                if (!bound && !listed)
                    problem(c->path() + "." + op.name,
                            "no button calls it (list it in UnboundOperations with a reason if that is meant)");
                if (bound && listed)
                    problem(c->path() + "." + op.name, "it is listed as unbound, but a button calls it");
            }
        }
    }

    // Takes the position as the object's middle. At y 780 with a height of 100 the top is 830,
    // beyond 810, and is reported; at y 760 it just touches 810 and passes. A tall object can be
    // reported for both bands.
    void checkBannerBands(const GameObject& o) {
        float y = o.worldPosition().y, half = o.size().y / 2;
        float edge = kCanvasHalfHeight - kBannerBand;
        if (y + half > edge)
            problem(o.path(), "a tappable object lies under the top banner band (y above " +
                                  std::to_string(static_cast<int>(edge)) + ")");
        if (y - half < -edge)
            problem(o.path(), "a tappable object lies under the bottom banner band (y below -" +
                                  std::to_string(static_cast<int>(edge)) + ")");
    }

    std::string file_;
    std::vector<SceneProblem>& problems_;
    // Filled in visit order, which is also the order of the binding messages.
    std::vector<const Component*> components_;
    std::vector<const GameObject*> tappable_;
    std::set<std::pair<const Component*, std::string>> bound_;
    std::set<std::string> listed_;
    bool hasBanners_ = false;
};

// No file system takes a longer name for one file.
constexpr std::size_t kLongestAssetName = 255;

// What is wrong with an asset a scene names, or nothing. A path that leaves
// the assets folder is the loader's to report, and is not looked for.
std::string assetProblem(const std::string& name, const std::filesystem::path& assets) {
    // Tested before the file system is asked; the length counts bytes, not characters, and exactly
    // 255 is accepted.
    if (name.size() > kLongestAssetName)
        return "the name " + engine::inQuotes(name) + " is longer than " + std::to_string(kLongestAssetName) + " bytes";
    std::error_code ec;
    // The path test comes first, so a name that leaves the folder is never looked up. With an
    // error code exists does not throw: a failed lookup counts as a missing file.
    if (!engine::staysInAssets(name) || std::filesystem::exists(platform::assetFile(assets, name), ec)) return {};
    return engine::inQuotes(name) + " is not in the assets folder " + assets.string();
}

// Every "pictures/...", "sounds/..." and "music/..." a scene file names,
// with the names of the objects around it.
void checkAssets(const nlohmann::json& v, const std::string& place, const std::string& file,
                 const std::filesystem::path& assets, std::vector<SceneProblem>& problems) {
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        // A string is taken for an asset by its beginning alone, whatever key it stands under. The
        // three prefixes exclude one another, so a string gives at most one problem.
        for (const char* folder : {"pictures/", "sounds/", "music/"})
            if (s.rfind(folder, 0) == 0)
                if (std::string problem = assetProblem(s, assets); !problem.empty())
                    problems.push_back({file, place, problem});
    } else if (v.is_object()) {
        // A copy for this object, so its name reaches what lies inside it but not its siblings.
        // "Door" inside "Canvas" gives "Canvas/Door"; an object without a name adds nothing.
        std::string here = place;
        if (auto name = v.find("name"); name != v.end() && name->is_string())
            here += (here.empty() ? "" : "/") + name->get<std::string>();
        for (auto& [key, value] : v.items()) checkAssets(value, here, file, assets, problems);
    } else if (v.is_array()) {
        for (auto& value : v) checkAssets(value, place, file, assets, problems);
    }
}

void checkAssetFiles(const std::filesystem::path& scenes, const std::filesystem::path& assets,
                     std::vector<SceneProblem>& problems) {
    // Neither folder is searched deeper, which is why the prefabs are named separately. With the
    // error code, a folder that can't be opened gives an empty loop instead of an exception.
    for (const auto& folder : {scenes, scenes / "prefabs"}) {
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
            if (entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path());
            // The last argument turns exceptions off, so a syntax error gives a discarded value.
            nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
            if (doc.is_discarded()) continue;  // the loader's check names the syntax error
            // The path relative to the scenes folder keeps a prefab ("prefabs/x.json") apart from
            // a scene of the same name.
            checkAssets(doc, "", std::filesystem::relative(entry.path(), scenes).string(), assets, problems);
        }
    }
}

}  // namespace

std::vector<SceneProblem> checkContent(const engine::SceneLibrary& library, const std::filesystem::path& assets) {
    std::vector<SceneProblem> problems;
    // The checker is a temporary that is gone before the scene's objects are destroyed; only the
    // texts in the problem list remain.
    forEachBuiltScene(library, [&](const std::string& file, const SceneObjects& roots) {
        SceneContent(file, problems).check(roots);
    });
    checkAssetFiles(library.folder(), assets, problems);
    return problems;
}

}  // namespace game
