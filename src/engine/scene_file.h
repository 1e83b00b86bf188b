#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class GameObject;
class World;

// One thing wrong with a scene file, and where: "kelotitle.json: Canvas/Title/MovesTitleKelo.KAKUSHI: ..."
struct SceneProblem {
    std::string file;
    std::string place;  // object path, then component and field; empty for the file as a whole
    std::string message;
    std::string text() const;
};

class SceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The scene files of a folder: every NAME.json is the scene NAME. In a list
// of objects, {"prefab": "P"} stands for the objects of prefabs/P.json (a file
// of the same form), so scenes can share them.
//
//   { "objects": [ { "name": "Canvas", "active": true, "position": [0, 0, 0],
//                    "rotation": 0, "size": [1080, 1920],
//                    "components": [ { "type": "Image", "picture": "bg.png" } ],
//                    "children": [ ... ] } ] }
//
// A component entry holds its type, optionally "enabled", and values for the
// type's public fields.
class SceneLibrary {
public:
    explicit SceneLibrary(std::filesystem::path folder);

    const std::filesystem::path& folder() const { return folder_; }
    std::vector<std::string> names() const;
    // Scene and prefab names name a file of their folder itself: not empty,
    // no '/' and no "..".
    static bool isName(std::string_view name);
    bool has(std::string_view name) const;

    // Every problem of one scene, or of all of them; nothing is started.
    std::vector<SceneProblem> check(std::string_view name) const;
    std::vector<SceneProblem> checkAll() const;

    // The objects of a scene, built and linked but not yet in the world (no
    // creation step has run). Throws SceneError naming the first problem.
    std::vector<std::unique_ptr<GameObject>> build(World& world, std::string_view name) const;

private:
    struct Document {
        std::string file;
        nlohmann::json json;
        std::string parseError;
    };
    const Document& document(std::string_view name) const;
    // The objects of prefabs/NAME.json, or null with the reason in `error`.
    const nlohmann::json* prefab(const std::string& name, std::string& error) const;
    friend class SceneBuilder;
    std::vector<std::unique_ptr<GameObject>> build(World& world, std::string_view name,
                                                   std::vector<SceneProblem>& problems) const;

    std::filesystem::path folder_;
    mutable std::map<std::string, Document, std::less<>> documents_;
    mutable std::map<std::string, nlohmann::json, std::less<>> prefabs_;
};

}  // namespace engine
