/*
 * Turns display lists into pixels through a Painter, for a window or for a picture in memory, and
 * pixels into PNG bytes. The window paints in draw() and shows the result in present(); `drawn_`
 * tells the second whether the first painted anything. The canvas paints only when captured. Both
 * captures leave the overlays out and read the renderer back as tightly packed RGB.
 */
#include "platform/sdl/screens.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>
#include <string>

#include "platform/files.h"

namespace platform::sdl {

namespace {

// An SDL stream that appends whatever is written to a byte vector.
SDL_RWops* vectorWriter(std::vector<std::uint8_t>& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1)->size());
    };
    // The stream can only append, so the offset is ignored: seeks from the end or the current
    // position report the size so far, and a seek from the start is refused with -1.
    rw->seek = [](SDL_RWops* self, Sint64, int whence) -> Sint64 {
        auto* bytes = static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1);
        return whence == RW_SEEK_END || whence == RW_SEEK_CUR ? static_cast<Sint64>(bytes->size()) : -1;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        auto* bytes = static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1);
        const auto* p = static_cast<const std::uint8_t*>(data);
        bytes->insert(bytes->end(), p, p + size * count);
        return count;
    };
    // Frees the stream alone; the vector belongs to the caller and keeps the bytes.
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

// The game's own frame: what the device draws over it is not the game's to read.
DisplayList gameFrame(const DisplayList& list) {
    DisplayList frame = list;
    frame.overlays.clear();
    return frame;
}

}  // namespace

RgbImage readPixels(SDL_Renderer* renderer) {
    RgbImage image;
    if (SDL_GetRendererOutputSize(renderer, &image.width, &image.height) != 0) return {};
    image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, image.pixels.data(), image.width * 3) != 0)
        return {};
    return image;
}

std::vector<std::uint8_t> encodePng(const RgbImage& image) {
    std::vector<std::uint8_t> out;
    // The surface below borrows the pixels without copying or knowing their length, so a buffer
    // shorter than width x height x 3 would be read past its end.
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() < static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3)
        return out;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width, image.height,
                                           24, image.width * 3, SDL_PIXELFORMAT_RGB24);
    if (!surface) return out;
    SDL_RWops* rw = vectorWriter(out);
    // The 1 has SDL_image close the stream, so it is not closed here. Clearing drops a
    // half-written PNG, so callers get a whole one or nothing.
    if (!rw || IMG_SavePNG_RW(surface, rw, 1) != 0) out.clear();
    SDL_FreeSurface(surface);
    return out;
}

WindowRenderer::WindowRenderer(SDL_Renderer* renderer, const std::filesystem::path& assets, Font* font, Log& log,
                               std::size_t pictureBudget, LateFiles* late)
    : renderer_(renderer), painter_(std::make_unique<Painter>(renderer, assets, font, log, pictureBudget, late)) {}

WindowRenderer::~WindowRenderer() = default;

void WindowRenderer::draw(const DisplayList& list) {
    drawn_ = false;
    // A stale window skips both shortcuts, since its last frame is no longer there to be left
    // standing.
    if (!stale_ && !painter_->pictureArrived() && sameDisplayList(list, shown_)) {
        painter_->settle();
        return;
    }
    // `held_` goes from 0 to 3 over three kept frames, and the fourth is painted even if the
    // picture is still on its way. `shown_` is left alone meanwhile, so that it still describes
    // what the window shows.
    if (!stale_ && held_ < kHeldFrames && painter_->drawsNewlyComing(list)) {
        ++held_;
        painter_->settle();
        return;
    }
    held_ = 0;
    shown_ = list;
    painter_->paint(shown_);
    drawn_ = true;
}

void WindowRenderer::preload(const std::vector<SharedString>& pictures) { painter_->preload(pictures); }

// `stale_` is cleared here and not in draw(), because the window shows the new frame only once it
// is presented.
void WindowRenderer::present() {
    if (!drawn_) return;
    SDL_RenderPresent(renderer_);
    drawn_ = false;
    stale_ = false;
}

int WindowRenderer::pixelWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int WindowRenderer::pixelHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

// The frame is painted without the device's layer for the reading, then
// whole again for the present (after a present the back buffer's contents
// are undefined anyway).
RgbImage WindowRenderer::capture() {
    painter_->paint(gameFrame(shown_));
    RgbImage image = readPixels(renderer_);
    painter_->paint(shown_);
    // Painting has replaced the back buffer even if draw() had skipped this frame, so the next
    // present() must show it.
    drawn_ = true;
    return image;
}

SoftwareCanvas::SoftwareCanvas(const std::filesystem::path& assets, Font* font, Log& log, int width, int height,
                               std::size_t pictureBudget)
    : width_(width), height_(height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    // Catches a failed surface as well as a failed renderer. The destructor does not run when a
    // constructor throws, so the surface has to be freed here.
    if (!renderer_) {
        if (surface_) SDL_FreeSurface(surface_);
        throw std::runtime_error(std::string("The software renderer cannot start: ") + SDL_GetError());
    }
    painter_ = std::make_unique<Painter>(renderer_, assets, font, log, pictureBudget);
}

SoftwareCanvas::~SoftwareCanvas() {
    // The painter works on the renderer and the renderer draws into the surface, so they go in
    // that order. Left to its member destructor, the painter would outlive both.
    painter_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

RgbImage SoftwareCanvas::capture() {
    painter_->paint(gameFrame(kept_));
    return readPixels(renderer_);
}

bool SdlScreen::writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    return writeFileAtomically(path, bytes);
}

}  // namespace platform::sdl
