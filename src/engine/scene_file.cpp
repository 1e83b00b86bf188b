#include "engine/scene_file.h"

#include <fstream>
#include <set>
#include <sstream>

#include "engine/game_object.h"
#include "engine/registry.h"
#include "engine/world.h"

namespace engine {

using nlohmann::json;

std::string SceneProblem::text() const {
    return place.empty() ? file + ": " + message : file + ": " + place + ": " + message;
}

namespace {

std::string readFile(const std::filesystem::path& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    ok = static_cast<bool>(in);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// nlohmann's messages start with "[json.exception.parse_error.101] "; the rest names line and column.
std::string plainParseError(const std::string& what) {
    auto close = what.find("] ");
    return close == std::string::npos ? what : what.substr(close + 2);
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
        std::set<std::string> rootNames;
        for (const json& entry : doc["objects"]) objects(entry, nullptr, rootNames, 0, roots);
        for (Pending& p : pending_) readFields(p);
        return roots;
    }

private:
    struct Pending {
        Component* component;
        const json* entry;
        std::string place;
    };

    class Context final : public FieldContext {
    public:
        Context(SceneBuilder& builder, std::string place) : builder_(builder), place_(std::move(place)) {}
        GameObject* object(std::string_view path) override {
            auto it = builder_.byPath_.find(std::string(path));
            return it == builder_.byPath_.end() ? nullptr : it->second;
        }
        // Element readers prefix "[i]: "; that index belongs to the place.
        void fail(const std::string& message) override {
            std::string place = place_, text = message;
            for (auto end = text.find("]: "); text.starts_with("[") && end != std::string::npos; end = text.find("]: ")) {
                place += text.substr(0, end + 1);
                text = text.substr(end + 3);
            }
            builder_.problem(place, text);
        }

    private:
        SceneBuilder& builder_;
        std::string place_;
    };

    void problem(std::string place, std::string message) {
        problems_.push_back({file_, std::move(place), std::move(message)});
    }

    const json* prefab(const std::string& name, const std::string& place) {
        std::string error;
        const json* found = library_.prefab(name, error);
        if (!found) problem(place, error);
        return found;
    }

    void objects(const json& entry, GameObject* parent, std::set<std::string>& siblings, int depth,
                 std::vector<std::unique_ptr<GameObject>>& out) {
        if (!entry.is_object() || !entry.contains("prefab")) {
            if (auto o = object(entry, parent, siblings, depth)) out.push_back(std::move(o));
            return;
        }
        std::string place = (parent ? parent->path() + "/" : "") + "(prefab)";
        if (entry.size() != 1 || !entry["prefab"].is_string()) return problem(place, "a prefab entry holds only \"prefab\": \"NAME\"");
        if (depth > 8) return problem(place, "prefabs nest too deep");
        if (const json* p = prefab(entry["prefab"].get<std::string>(), place))
            for (const json& e : (*p)["objects"]) objects(e, parent, siblings, depth + 1, out);
    }

    std::unique_ptr<GameObject> object(const json& given, GameObject* parent, std::set<std::string>& siblings,
                                       int depth) {
        std::string parentPath = parent ? parent->path() + "/" : "";
        const json& entry = given;
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
            entry["name"].get<std::string>().empty()) {
            problem(parentPath + "(object)", "every object needs a \"name\" text");
            return nullptr;
        }
        std::string name = entry["name"].get<std::string>();
        std::string path = parentPath + name;
        if (name.find('/') != std::string::npos) problem(path, "an object name cannot contain '/'");
        if (!siblings.insert(name).second) problem(path, "two objects with this path");

        auto o = std::make_unique<GameObject>(world_, name);
        o->parent_ = parent;
        byPath_[path] = o.get();
        std::set<std::string> childNames;
        for (auto& [key, value] : entry.items()) {
            Context ctx(*this, path + "." + key);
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
                if (!value.is_array()) ctx.fail("expected a list in [ ]");
                else
                    for (const json& c : value) objects(c, o.get(), childNames, depth, o->children_);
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
        c->object_ = &owner;
        c->type_ = type;
        pending_.push_back({c.get(), &entry, path + "/" + typeName});
        owner.components_.push_back(std::move(c));
    }

    void readFields(const Pending& p) {
        for (auto& [key, value] : p.entry->items()) {
            if (key == "type") continue;
            Context ctx(*this, p.place + "." + key);
            if (key == "enabled") {
                FieldCodec<bool>::read(value, p.component->enabled_, ctx);
                continue;
            }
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
    std::map<std::string, GameObject*> byPath_;
};

SceneLibrary::SceneLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

// A prefab file holds {"objects": [...]} like a scene; read once, then shared
// by every scene that uses it.
const json* SceneLibrary::prefab(const std::string& name, std::string& error) const {
    if (auto it = prefabs_.find(name); it != prefabs_.end()) return &it->second;
    if (name.empty() || name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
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
    try {
        parsed = json::parse(text);
    } catch (const json::parse_error& e) {
        error = file + ": " + plainParseError(e.what());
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
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator(folder_, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") out.push_back(entry.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

bool SceneLibrary::has(std::string_view name) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(folder_ / (std::string(name) + ".json"), ec);
}

const SceneLibrary::Document& SceneLibrary::document(std::string_view name) const {
    auto it = documents_.find(name);
    if (it != documents_.end()) return it->second;
    Document doc;
    doc.file = std::string(name) + ".json";
    bool ok = false;
    std::string text = readFile(folder_ / doc.file, ok);
    if (!ok) doc.parseError = "the file cannot be read";
    else
        try {
            doc.json = json::parse(text);
        } catch (const json::parse_error& e) {
            doc.parseError = plainParseError(e.what());
        }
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
    SceneBuilder builder(world, *this, doc.file, problems);
    return builder.build(doc.json);
}

std::vector<SceneProblem> SceneLibrary::check(std::string_view name) const {
    std::vector<SceneProblem> problems;
    platform::Services none;
    World scratch(none);
    build(scratch, name, problems);
    return problems;
}

std::vector<SceneProblem> SceneLibrary::checkAll() const {
    std::vector<SceneProblem> all;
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
    std::string message = problems.front().text();
    if (problems.size() > 1) message += " (and " + std::to_string(problems.size() - 1) + " more problems)";
    throw SceneError(message);
}

}  // namespace engine
