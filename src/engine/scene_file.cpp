/*
 * Turns scene and prefab JSON files into trees of objects, gathering problems with their places
 * instead of stopping at the first. SceneLibrary reads and caches the documents; SceneBuilder
 * walks one scene document, making objects and components in a first pass and reading component
 * fields in a second. The builder goes back to the library for each prefab and puts its entries
 * where the prefab is named. One build overload hands the problems to its caller, the other throws
 * if there are any, and check builds into a scratch world just to collect them.
 */
#include "engine/scene_file.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <type_traits>
#include <unordered_map>

#include "engine/game_object.h"
#include "engine/registry.h"
#include "engine/world.h"

namespace engine {

using nlohmann::json;

std::string SceneProblem::text() const {
    return place.empty() ? file + ": " + message : file + ": " + place + ": " + message;
}

namespace {

// When the file cannot be opened, ok becomes false and the returned text is empty. Callers look at
// ok, since an existing file may be empty too.
std::string readFile(const std::filesystem::path& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A scene or prefab file can make a scene this large and this deep at most,
// so that a hostile or careless file is refused instead of taking the
// machine's memory or stack.
constexpr std::size_t kMostEntries = 100000;
constexpr int kDeepest = 64;
// The check compares with > before the new name is pushed, so nine prefabs can be open inside one
// another and the tenth is refused.
constexpr std::size_t kDeepestPrefabs = 8;

// nlohmann's messages start with "[json.exception.parse_error.101] ".
std::string plainJsonError(const std::string& what) {
    auto close = what.find("] ");
    return close == std::string::npos ? what : what.substr(close + 2);
}

// The JSON reader, told where it gives up: json::parse throws a number too
// large for a double without saying where it stands.
class PlacedReader : public nlohmann::detail::json_sax_dom_parser<json> {
public:
    // The false turns off the base parser's exceptions, so errors arrive in parse_error instead of
    // being thrown.
    explicit PlacedReader(json& out) : json_sax_dom_parser(out, false) {}

    // Hides the base class's function rather than overriding it: sax_parse is a template over the
    // reader's type and so calls this one directly. Returning false ends the parse.
    template <class Exception>
    bool parse_error(std::size_t position, const std::string&, const Exception& e) {
        failedAt = position;
        syntax = std::is_same_v<Exception, json::parse_error>;
        message = plainJsonError(e.what());
        return false;
    }

    std::size_t failedAt = 0;
    bool syntax = false;  // nlohmann names line and column itself
    std::string message;
};

// Every complaint of the JSON library about a file's text, as one message
// that names the line and column.
bool parseJson(const std::string& text, json& out, std::string& error) {
    // On success error is left untouched, which document relies on: an empty parseError there
    // means that the text was parsed.
    PlacedReader reader(out);
    if (json::sax_parse(text, &reader)) return true;
    error = reader.message;
    if (!reader.syntax) {
        std::string_view before = std::string_view(text).substr(0, reader.failedAt);
        auto line = 1 + std::count(before.begin(), before.end(), '\n');
        std::size_t lastBreak = before.rfind('\n');
        std::size_t column = lastBreak == std::string_view::npos ? before.size() : before.size() - lastBreak - 1;
        error += " at line " + std::to_string(line) + ", column " + std::to_string(column);
    }
    return false;
}

}  // namespace

// Builds one scene's objects: first every object and component, then the
// values of their fields (references can point anywhere in the scene).
class SceneBuilder {
public:
    SceneBuilder(World& world, const SceneLibrary& library, std::string file, std::vector<SceneProblem>& problems)
        : world_(world), library_(library), file_(std::move(file)), problems_(problems) {}

    std::vector<std::unique_ptr<GameObject>> build(const json& doc) {
        std::vector<std::unique_ptr<GameObject>> roots;
        if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array()) {
            problem("", "expected an object with a list \"objects\"");
            return roots;
        }
        for (auto& [key, value] : doc.items())
            if (key != "objects") problem("", "unknown key \"" + key + "\"");
        // One set serves the whole list, including objects that prefabs add to it, so a prefab's
        // object clashes with a scene object of the same name at the same level.
        std::set<std::string> rootNames;
        for (const json& entry : doc["objects"]) objects(entry, nullptr, rootNames, 0, roots);
        for (Pending& p : pending_) readFields(p);
        return roots;
    }

private:
    struct Pending {
        Component* component;
        // Points into the scene document or a cached prefab rather than copying, so both must stay
        // in place until readFields has run.
        const json* entry;
        std::string place;
    };

    class Context final : public FieldContext {
    public:
        // The place is `owner.key`, spelled out only for a problem.
        Context(SceneBuilder& builder, const std::string& owner, std::string_view key)
            : builder_(builder), owner_(owner), key_(key) {}
        // Looks up the full path from the root, as in "Hall/Door". It finds objects from the whole
        // scene because component fields are read only after the tree is complete; an unknown path
        // gives null.
        GameObject* object(std::string_view path) override {
            auto it = builder_.byPath_.find(std::string(path));
            return it == builder_.byPath_.end() ? nullptr : it->second;
        }
        // Element readers prefix "[i]: "; that index belongs to the place.
        void fail(const std::string& message) override {
            std::string place = owner_ + "." + std::string(key_), text = message;
            // Moves leading indexes from the message to the place. With owner "Hall/Door" and key
            // "points", the message "[2]: [0]: expected a number" becomes the place
            // "Hall/Door.points[2][0]" and the text "expected a number".
            for (auto end = text.find("]: "); text.starts_with("[") && end != std::string::npos;
                 end = text.find("]: ")) {
                place += text.substr(0, end + 1);
                text = text.substr(end + 3);
            }
            builder_.problem(place, text);
        }

    private:
        SceneBuilder& builder_;
        // A reference, as key_ is a view: a Context serves a single key and must not outlive the
        // strings it was made from.
        const std::string& owner_;
        std::string_view key_;
    };

    void problem(std::string place, std::string message) {
        problems_.push_back({file_, std::move(place), std::move(message)});
    }

    // A limit is reported once, however many copies of a prefab run into it.
    void problemOnce(std::string place, std::string message) {
        // The message alone is the key, so the same message at a different place is dropped as
        // well.
        if (reported_.insert(message).second) problem(std::move(place), std::move(message));
    }

    // Counts one more object or prefab entry; past the limit the scene is
    // refused and nothing more of it is built.
    bool roomForOneMore() {
        if (++entries_ <= kMostEntries) return true;
        // The count keeps rising past the limit, and testing for exactly one over it gives a
        // single report: entry 100001 complains, later ones are refused silently. A prefab entry
        // that brings three plain objects uses up four.
        if (entries_ == kMostEntries + 1)
            problem("", "the scene holds more than " + std::to_string(kMostEntries) + " objects and prefab entries");
        return false;
    }

    const json* prefab(const std::string& name, const std::string& place) {
        std::string error;
        const json* found = library_.prefab(name, error);
        if (!found) problem(place, error);
        return found;
    }

    // `depth` counts the objects above these entries.
    void objects(const json& entry, GameObject* parent, std::set<std::string>& siblings, int depth,
                 std::vector<std::unique_ptr<GameObject>>& out) {
        if (!roomForOneMore()) return;
        if (!entry.is_object() || !entry.contains("prefab")) {
            if (auto o = object(entry, parent, siblings, depth)) out.push_back(std::move(o));
            return;
        }
        std::string place = (parent ? parent->path() + "/" : "") + "(prefab)";
        if (entry.size() != 1 || !entry["prefab"].is_string())
            return problem(place, "a prefab entry holds only \"prefab\": \"NAME\"");
        const std::string& name = entry["prefab"].get_ref<const std::string&>();
        // including_ holds only the prefabs open at this moment, so using one twice side by side
        // is fine. If A includes B and B includes A again, the list is A, B and the message ends
        // in "A > B > A".
        if (auto loop = std::find(including_.begin(), including_.end(), name); loop != including_.end()) {
            std::string cycle;
            for (auto it = loop; it != including_.end(); ++it) cycle += *it + " > ";
            return problemOnce(place, "the prefab \"" + name + "\" includes itself: " + cycle + name);
        }
        if (including_.size() > kDeepestPrefabs) return problemOnce(place, "prefabs nest too deep");
        const json* p = prefab(name, place);
        if (!p) return;
        including_.push_back(name);
        // The prefab's entries get the same parent, sibling names, depth and output list as the
        // entry itself, so a prefab adds no level to the tree. Reading "objects" without a test
        // relies on SceneLibrary::prefab, which returns only documents that have that list.
        for (const json& e : (*p)["objects"]) objects(e, parent, siblings, depth, out);
        including_.pop_back();
    }

    std::unique_ptr<GameObject> object(const json& given, GameObject* parent, std::set<std::string>& siblings,
                                       int depth) {
        std::string parentPath = parent ? parent->path() + "/" : "";
        const json& entry = given;
        // Without a usable name there is no path to register or report under, so the object is
        // left out together with its components and children.
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
            entry["name"].get<std::string>().empty()) {
            problem(parentPath + "(object)", "every object needs a \"name\" text");
            return nullptr;
        }
        std::string name = entry["name"].get<std::string>();
        std::string path = parentPath + name;
        // These two problems are noted and building goes on, so that further problems in the
        // object show up in the same run. Of two objects with one path, byPath_ keeps the later.
        if (name.find('/') != std::string::npos) problem(path, "an object name cannot contain '/'");
        if (!siblings.insert(name).second) problem(path, "two objects with this path");

        auto o = std::make_unique<GameObject>(world_, name);
        o->parent_ = parent;
        byPath_[path] = o.get();
        std::set<std::string> childNames;
        for (auto& [key, value] : entry.items()) {
            Context ctx(*this, path, key);
            if (key == "name") continue;
            if (key == "active") {
                bool active = true;
                FieldCodec<bool>::read(value, active, ctx);
                o->active_ = active;
            } else if (key == "position") {
                Vec3 p;
                FieldCodec<Vec3>::read(value, p, ctx);
                o->position_ = p;
            } else if (key == "rotation") {
                FieldCodec<float>::read(value, o->rotation_, ctx);
            } else if (key == "size") {
                FieldCodec<Vec2>::read(value, o->size_, ctx);
            } else if (key == "components") {
                if (!value.is_array()) ctx.fail("expected a list in [ ]");
                else
                    for (const json& c : value) component(c, *o, path);
            } else if (key == "children") {
                // Roots have depth 0, so an object at depth 63 is on the 64th level: it may carry
                // an empty list, but a list with entries is refused whole. This bounds the
                // recursion between objects and object.
                if (!value.is_array()) ctx.fail("expected a list in [ ]");
                else if (depth + 1 >= kDeepest && !value.empty())
                    problemOnce(path, "objects nest more than " + std::to_string(kDeepest) + " levels deep");
                else
                    for (const json& c : value) objects(c, o.get(), childNames, depth + 1, o->children_);
            } else {
                problem(path, "unknown key \"" + key + "\"");
            }
        }
        return o;
    }

    void component(const json& entry, GameObject& owner, const std::string& path) {
        if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string()) {
            problem(path, "every component needs a \"type\" text");
            return;
        }
        std::string typeName = entry["type"].get<std::string>();
        const TypeInfo* type = Registry::instance().find(typeName);
        if (!type) {
            problem(path, "unknown component type \"" + typeName + "\"");
            return;
        }
        auto c = type->create();
        // The constructor has already run inside create, so it cannot use the owner or the type.
        // The type is needed later by readFields to look up fields.
        c->object_ = &owner;
        c->type_ = type;
        // The raw pointer is taken before the move below; moving the unique_ptr leaves the
        // component at its address, and the owner's list keeps it alive for the second pass.
        pending_.push_back({c.get(), &entry, path + "/" + typeName});
        owner.components_.push_back(std::move(c));
    }

    void readFields(const Pending& p) {
        for (auto& [key, value] : p.entry->items()) {
            if (key == "type") continue;
            Context ctx(*this, p.place, key);
            // Handled before the type's own fields are searched, so a registered field called
            // "enabled" would not be reached from a scene file.
            if (key == "enabled") {
                FieldCodec<bool>::read(value, p.component->enabled_, ctx);
                continue;
            }
            // A key must match the registered member name exactly. An unknown one is reported
            // under a place such as "Hall/Door/SceneFader.key", and the remaining keys are still
            // read.
            const FieldInfo* field = p.component->type_->field(key);
            if (!field) {
                ctx.fail("unknown field of " + p.component->type_->name);
                continue;
            }
            field->read(*p.component, value, ctx);
        }
    }

    World& world_;
    const SceneLibrary& library_;
    std::string file_;
    std::vector<SceneProblem>& problems_;
    std::vector<Pending> pending_;
    std::unordered_map<std::string, GameObject*> byPath_;
    std::vector<std::string> including_;  // the prefabs being read, outermost first
    std::set<std::string> reported_;
    std::size_t entries_ = 0;
};

SceneLibrary::SceneLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

// A prefab file holds {"objects": [...]} like a scene; read once, then shared
// by every scene that uses it.
const json* SceneLibrary::prefab(const std::string& name, std::string& error) const {
    // Only prefabs that passed all the checks below are cached, so a hit needs no further test. A
    // failed one is tried again, and its error set again, at each use.
    if (auto it = prefabs_.find(name); it != prefabs_.end()) return &it->second;
    if (!isName(name)) {
        error = "the prefab name \"" + name + "\" cannot name a file in prefabs/";
        return nullptr;
    }
    std::string file = "prefabs/" + name + ".json";
    bool ok = false;
    std::string text = readFile(folder_ / file, ok);
    if (!ok) {
        error = "no prefab file " + file;
        return nullptr;
    }
    json parsed;
    if (!parseJson(text, parsed, error)) {
        error = file + ": " + error;
        return nullptr;
    }
    if (!parsed.is_object() || !parsed.contains("objects") || !parsed["objects"].is_array()) {
        error = file + ": expected an object with a list \"objects\"";
        return nullptr;
    }
    return &prefabs_.emplace(name, std::move(parsed)).first->second;
}

std::vector<std::string> SceneLibrary::names() const {
    std::vector<std::string> out;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception. The iteration does not go into subfolders, so files in prefabs/ are not listed as
    // scenes.
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator(folder_, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") out.push_back(entry.path().stem().string());
    // Directory order is unspecified; sorting gives callers, checkAll among them, a stable order.
    std::sort(out.begin(), out.end());
    return out;
}

// Both has and prefab ask this before they build a path from the name. The test for ".." covers
// the whole text, so "a..b" is refused too.
bool SceneLibrary::isName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos && name.find("..") == std::string_view::npos;
}

bool SceneLibrary::has(std::string_view name) const {
    std::error_code ec;
    return isName(name) && std::filesystem::is_regular_file(folder_ / (std::string(name) + ".json"), ec);
}

// Unlike prefab, this caches failures as well: a file that could not be read or parsed keeps its
// parseError for later calls. Callers must look at parseError before using the json. The name is
// not tested here; build does that through has.
const SceneLibrary::Document& SceneLibrary::document(std::string_view name) const {
    auto it = documents_.find(name);
    if (it != documents_.end()) return it->second;
    Document doc;
    doc.file = std::string(name) + ".json";
    bool ok = false;
    std::string text = readFile(folder_ / doc.file, ok);
    if (!ok) doc.parseError = "the file cannot be read";
    else parseJson(text, doc.json, doc.parseError);
    return documents_.emplace(std::string(name), std::move(doc)).first->second;
}

std::vector<std::unique_ptr<GameObject>> SceneLibrary::build(World& world, std::string_view name,
                                                             std::vector<SceneProblem>& problems) const {
    if (!has(name)) {
        problems.push_back({std::string(name) + ".json", "", "no such scene file in " + folder_.string()});
        return {};
    }
    const Document& doc = document(name);
    if (!doc.parseError.empty()) {
        problems.push_back({doc.file, "", doc.parseError});
        return {};
    }
    // A new builder for each scene, because the paths, the entry count and the messages already
    // reported belong to one scene only. The roots come back even when problems were added, so the
    // caller has to look at the list.
    SceneBuilder builder(world, *this, doc.file, problems);
    return builder.build(doc.json);
}

std::vector<SceneProblem> SceneLibrary::check(std::string_view name) const {
    std::vector<SceneProblem> problems;
    platform::Services none;
    World scratch(none);
    // The returned objects are dropped at the end of this statement, while the scratch world they
    // were made with still exists.
    build(scratch, name, problems);
    return problems;
}

std::vector<SceneProblem> SceneLibrary::checkAll() const {
    std::vector<SceneProblem> all;
    // Prefabs are checked only through the scenes that include them, so a mistake in a shared
    // prefab can appear once for each such scene.
    for (const std::string& name : names()) {
        auto problems = check(name);
        all.insert(all.end(), problems.begin(), problems.end());
    }
    return all;
}

std::vector<std::unique_ptr<GameObject>> SceneLibrary::build(World& world, std::string_view name) const {
    std::vector<SceneProblem> problems;
    auto roots = build(world, name, problems);
    if (problems.empty()) return roots;
    // The exception carries the first problem in full and only counts the others: three problems
    // end in "(and 2 more problems)". The partly built roots are destroyed as it leaves.
    std::string message = problems.front().text();
    if (problems.size() > 1) message += " (and " + std::to_string(problems.size() - 1) + " more problems)";
    throw SceneError(message);
}

}  // namespace engine
