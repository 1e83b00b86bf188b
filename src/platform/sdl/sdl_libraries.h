#pragma once

#include <cstdint>

namespace platform::sdl {

// Holds SDL, SDL_image and SDL_ttf open for as long as it lives. SDL counts
// subsystem starts, so tests and the runners may each hold one.
class SdlLibraries {
public:
    explicit SdlLibraries(std::uint32_t subsystems);
    ~SdlLibraries();
    SdlLibraries(const SdlLibraries&) = delete;
    SdlLibraries& operator=(const SdlLibraries&) = delete;

private:
    std::uint32_t subsystems_;
};

}  // namespace platform::sdl
