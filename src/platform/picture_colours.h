#pragma once

#include <optional>
#include <string>

#include "platform/display.h"

namespace platform {

// The colours of the game's pictures, for the content check's measure of
// what a text stands on.
class PictureColours {
public:
    virtual ~PictureColours() = default;
    // The mean colour, opacity included, of the part of a picture between
    // these fractions of its width and height (0, 0 is its top left); none
    // if the picture cannot be read.
    virtual std::optional<Rgba> meanColour(const std::string& picture, float left, float top, float right,
                                           float bottom) = 0;
};

}  // namespace platform
