#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace platform {

// Writes all bytes to a file beside `path` and renames it over `path`, so a
// reader sees either the old file or the whole new one. False if it failed.
bool writeFileAtomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace platform
