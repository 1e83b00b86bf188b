/*
 * Builds a larger copy of the scene folder for the benchmarks. The room's prefabs are first
 * written out in place, so that counting and searching see the objects inside them. Then whole
 * sets of the views under PanelRooms are appended until the room is large enough, and the result
 * replaces the room file in the copy. The shipped scenes are only read.
 */
#include "scaled_room.h"

#include <unistd.h>

#include <fstream>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace bench {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kRoom = "keloroom1";
constexpr float kStripStep = 2500;

json readJson(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return json::parse(in);
}

// The list with every {"prefab": P} replaced by the objects of prefabs/P.json.
json expand(const json& objects, const fs::path& scenes) {
    json out = json::array();
    for (const json& o : objects) {
        // A prefab may use others, so its own list is expanded first; its objects then join this
        // list at the same level, in order.
        if (o.contains("prefab")) {
            for (json& p :
                 expand(readJson(scenes / "prefabs" / (o["prefab"].get<std::string>() + ".json"))["objects"], scenes))
                out.push_back(std::move(p));
            continue;
        }
        json copy = o;
        if (copy.contains("children")) copy["children"] = expand(copy["children"], scenes);
        out.push_back(std::move(copy));
    }
    return out;
}

// Counts the object itself and everything below it: one with two childless children gives 3.
int count(const json& o) {
    int n = 1;
    for (const json& c : o.value("children", json::array())) n += count(c);
    return n;
}

// Searches depth first and returns the first match. The pointer leads into the given tree, so it
// holds only while the lists around that object stay unchanged.
json* findObject(json& objects, const std::string& name) {
    for (json& o : objects) {
        if (o.value("name", "") == name) return &o;
        if (o.contains("children"))
            if (json* found = findObject(o["children"], name)) return found;
    }
    return nullptr;
}

class ScaledFolder {
public:
    explicit ScaledFolder(int objects)
        : path_(fs::temp_directory_path() / ("kelo-scaled-room-" + std::to_string(getpid()))) {
        fs::path scenes = KELO_SCENES_DIR;
        // Clears what an earlier process with the same id may have left.
        fs::remove_all(path_);
        fs::copy(scenes, path_, fs::copy_options::recursive);
        json room = readJson(scenes / (std::string(kRoom) + ".json"));
        room["objects"] = expand(room["objects"], scenes);
        json* strip = findObject(room["objects"], "PanelRooms");
        if (!strip) throw std::runtime_error("the room has no PanelRooms");
        // A copy, since the loop below appends to the very list it would otherwise read.
        const json views = (*strip)["children"];
        int total = 0;
        for (const json& o : room["objects"]) total += count(o);
        // Sets are added whole, so the total may end somewhat above the number asked for.
        for (int copy = 1; total < objects; ++copy) {
            // Each set moves on by the length of the whole strip: with 4 views, set 1 shifts by
            // 10000 and set 2 by 20000.
            float shift = kStripStep * static_cast<float>(views.size()) * static_cast<float>(copy);
            for (json view : views) {
                view["name"] = view["name"].get<std::string>() + "_" + std::to_string(copy);
                json position = view.value("position", json::array({0, 0}));
                position[0] = position[0].get<float>() + shift;
                view["position"] = position;
                total += count(view);
                (*strip)["children"].push_back(std::move(view));
            }
        }
        std::ofstream(path_ / (std::string(kRoom) + ".json")) << room.dump();
    }
    ~ScaledFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

}  // namespace

const fs::path& scaledScenes(int objects) {
    // Built on the first call, whose object count decides the size; later calls get the same
    // folder whatever they pass.
    static const ScaledFolder folder(objects);
    return folder.path();
}

}  // namespace bench
