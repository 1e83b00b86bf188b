#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Writes all bytes to a file beside `path` and renames it over `path`, so a
// reader sees either the old file or the whole new one. False if it failed.
bool writeFileAtomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

// When the file last changed; the earliest time there is if it cannot be read.
// What was loaded from a file is stale once this differs from its value then.
std::filesystem::file_time_type lastChanged(const std::filesystem::path& path);

// The first `limit` bytes of a regular file (a link to one counts), or
// nothing: a pipe, a device or a folder is never opened for reading, so it
// can neither block nor stream without end.
std::optional<std::string> readFileStart(const std::filesystem::path& path, std::size_t limit);

}  // namespace platform
