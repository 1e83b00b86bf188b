/*
 * Averages the colour of a rectangle within a picture. The first request for a picture decodes it
 * and keeps an RGBA copy in `pictures_`; later ones read that copy. A failed decode stays there as
 * null, so it gives no colour again without another try.
 */
#include "platform/sdl/picture_colours.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/asset_file.h"
#include "platform/sdl/picture_loader.h"

namespace platform::sdl {

void FilePictureColours::FreeSurface::operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }

std::optional<Rgba> FilePictureColours::meanColour(const std::string& picture, float left, float top, float right,
                                                   float bottom) {
    auto [it, added] = pictures_.try_emplace(picture);
    if (added) {
        DecodedPicture decoded = decodePicture(assetFile(assets_, picture));
        if (decoded.surface) {
            // RGBA32 orders the bytes in memory as red, green, blue, alpha on any machine, as the
            // loop below expects.
            it->second.reset(SDL_ConvertSurfaceFormat(decoded.surface, SDL_PIXELFORMAT_RGBA32, 0));
            SDL_FreeSurface(decoded.surface);
        }
    }
    SDL_Surface* s = it->second.get();
    if (!s) return std::nullopt;
    auto column = [&](float f) {
        return std::clamp(static_cast<int>(std::floor(f * static_cast<float>(s->w))), 0, s->w);
    };
    auto row = [&](float f) { return std::clamp(static_cast<int>(std::floor(f * static_cast<float>(s->h))), 0, s->h); };
    // Covers at least one pixel: at width 100, 0.101 to 0.102 gives x0 = 10 and x1 = 11. A `left`
    // of 1 leaves no column after the limit below, hence no colour.
    int x0 = column(left), x1 = std::max(column(right), x0 + 1), y0 = row(top), y1 = std::max(row(bottom), y0 + 1);
    x1 = std::min(x1, s->w);
    y1 = std::min(y1, s->h);
    // Colours are summed weighted by their opacity, so that clear pixels add no colour.
    double r = 0, g = 0, b = 0, a = 0;
    for (int y = y0; y < y1; ++y) {
        const auto* p = static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch + x0 * 4;
        for (int x = x0; x < x1; ++x, p += 4) {
            double alpha = p[3] / 255.0;
            r += p[0] * alpha;
            g += p[1] * alpha;
            b += p[2] * alpha;
            a += alpha;
        }
    }
    double count = static_cast<double>(x1 - x0) * static_cast<double>(y1 - y0);
    if (count <= 0) return std::nullopt;
    if (a == 0) return Rgba{0, 0, 0, 0};
    // Colour is divided by summed opacity, alpha by pixel count: one opaque red pixel among three
    // clear ones gives full red at alpha 0.25.
    return Rgba{static_cast<float>(r / a / 255), static_cast<float>(g / a / 255), static_cast<float>(b / a / 255),
                static_cast<float>(a / count)};
}

}  // namespace platform::sdl
