/*
 * Starts the requested SDL subsystems and SDL_ttf together and gives both back on destruction,
 * closing SDL as a whole only when no other holder is left.
 */
#include "platform/sdl/sdl_libraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <stdexcept>
#include <string>

namespace platform::sdl {

SdlLibraries::SdlLibraries(std::uint32_t subsystems) : subsystems_(subsystems) {
    if (SDL_InitSubSystem(subsystems) != 0)
        throw std::runtime_error(std::string("SDL cannot start: ") + SDL_GetError());
    if (TTF_Init() != 0) {
        // A constructor that throws gets no destructor call, so the subsystems started above are
        // given back here.
        SDL_QuitSubSystem(subsystems);
        throw std::runtime_error(std::string("SDL_ttf cannot start: ") + TTF_GetError());
    }
    IMG_Init(IMG_INIT_PNG);
}

SdlLibraries::~SdlLibraries() {
    TTF_Quit();
    SDL_QuitSubSystem(subsystems_);
    if (TTF_WasInit() == 0 && SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
        IMG_Quit();
        SDL_Quit();
    }
}

}  // namespace platform::sdl
