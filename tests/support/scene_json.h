/*
 * Finds objects and components in a parsed scene and returns references into it, so that a test
 * can change the scene in place; a missing one throws. It also turns scene problems into text
 * lines.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene_file.h"

namespace testing_support {

// The object named by a path of names below a scene's or prefab's objects.
inline nlohmann::json& objectAt(nlohmann::json& objects, const std::string& path) {
    nlohmann::json* list = &objects;
    nlohmann::json* found = nullptr;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        std::string name = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Cleared at each level, so a parent's match cannot pass for a missing child.
        found = nullptr;
        for (nlohmann::json& o : *list)
            if (o.value("name", "") == name) found = &o;
        if (!found) throw std::runtime_error("no object " + path);
        if (end == std::string::npos) break;
        // For "A/B" the first pass finds A and moves to its children, and the second finds B and
        // stops. An object without children gets a null entry here, which loops as empty and so
        // ends in the throw.
        list = &(*found)["children"];
        start = end + 1;
    }
    return *found;
}

inline nlohmann::json& componentOf(nlohmann::json& object, const std::string& type) {
    for (nlohmann::json& c : object["components"])
        if (c["type"] == type) return c;
    throw std::runtime_error("no component " + type);
}

// Each problem as kelo check prints it.
inline std::vector<std::string> problemLines(const std::vector<engine::SceneProblem>& problems) {
    std::vector<std::string> out;
    for (const engine::SceneProblem& p : problems) out.push_back(p.text());
    return out;
}

}  // namespace testing_support
