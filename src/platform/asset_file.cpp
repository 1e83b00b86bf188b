/*
 * Resolves an asset name to a path, preferring WebP over PNG.
 */
#include "platform/asset_file.h"

namespace platform {

std::filesystem::path assetFile(const std::filesystem::path& assets, std::string_view name) {
    std::filesystem::path path(name);
    if (path.is_relative()) path = assets / path;
    if (path.extension() != ".png") return path;
    std::filesystem::path webp = std::filesystem::path(path).replace_extension(".webp");
    std::error_code ec;
    // The error_code overloads keep a failed lookup from throwing. With neither file there, the
    // WebP path is returned.
    return std::filesystem::exists(path, ec) && !std::filesystem::exists(webp, ec) ? path : webp;
}

}  // namespace platform
