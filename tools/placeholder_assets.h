#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/screen.h"

namespace tools {

// A picture or sound that a scene names, with what is known of its use.
struct AssetNeed {
    enum class Kind { Picture, Effect, Music };
    std::string path;
    Kind kind = Kind::Picture;
    float width = 0, height = 0;  // canvas size of the object that shows it, if any
    bool button = false;          // shown on an object that is a button
    bool mixedShapes = false;     // shown on objects of clearly different proportions
    bool covered = false;         // every object that shows it carries a text of its own
};

// Every asset path of a set of scene files, each once.
class AssetList {
public:
    void add(AssetNeed need);
    const std::map<std::string, AssetNeed>& needs() const { return needs_; }

private:
    std::map<std::string, AssetNeed> needs_;
};

// Adds what one scene or prefab file names: every "picture", every "clip"
// (music when it is a MusicPlayer's), and any other string that ends in
// .png, .wav or .ogg.
void collectAssets(const nlohmann::json& scene, AssetList& out);
// Adds what every .json file under a folder names. False, with a sentence in
// `problem`, when the folder cannot be read or a file is not JSON.
bool collectSceneFolder(const std::filesystem::path& scenes, AssetList& out, std::string& problem);

// An asset path that stays inside the assets folder: relative, no "..".
bool isSafeAssetPath(std::string_view path);

// A light, labelled picture for the need (a raised button for buttons), light
// enough that the scene's colour tints it.
platform::RgbImage placeholderPicture(const AssetNeed& need);
// A 16-bit mono WAV file: a short beep of a pitch of its own for an effect,
// a quiet seamless loop for music. The game's own sounds come from their
// recipes (tools/sound/); these are for test fixtures.
std::vector<std::uint8_t> placeholderSound(const AssetNeed& need);

}  // namespace tools
