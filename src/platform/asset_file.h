#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

// The file of an asset the scenes name, in the assets folder unless the name
// is absolute. A PNG picture ("pictures/view001.png") is read from the WebP
// that the build makes beside every PNG, unless only the PNG is there (as in
// a folder of hand-made pictures given with --assets).
std::filesystem::path assetFile(const std::filesystem::path& assets, std::string_view name);

}  // namespace platform
