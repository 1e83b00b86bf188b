#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/picture_colours.h"

struct SDL_Surface;

namespace platform::sdl {

// Picture colours read from the files of an assets folder through SDL_image,
// each file decoded once.
class FilePictureColours final : public PictureColours {
public:
    explicit FilePictureColours(std::filesystem::path assets) : assets_(std::move(assets)) {}
    std::optional<Rgba> meanColour(const std::string& picture, float left, float top, float right,
                                   float bottom) override;

private:
    struct FreeSurface {
        void operator()(SDL_Surface* s) const;
    };
    std::filesystem::path assets_;
    std::map<std::string, std::unique_ptr<SDL_Surface, FreeSurface>> pictures_;  // null: unreadable
};

}  // namespace platform::sdl
