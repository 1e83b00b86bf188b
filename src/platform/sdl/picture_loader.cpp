#include "platform/sdl/picture_loader.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/files.h"
#include "platform/picture_header.h"

namespace platform::sdl {

namespace {

// A browser build without threads decodes every picture when it is first drawn.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreads = false;
#else
constexpr bool kThreads = true;
#endif

// The file a zerosPastTheEnd stream reads.
SDL_RWops* inner(SDL_RWops* self) { return static_cast<SDL_RWops*>(self->hidden.unknown.data1); }

// A file that reads as zeros past its end. SDL_image's PNG reader ignores a
// short read and parses its stale buffer again, for ever (a cut-off file hung
// the game); zeros make libpng stop at an invalid chunk instead.
SDL_RWops* zerosPastTheEnd(SDL_RWops* file) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        SDL_RWclose(file);
        return nullptr;
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = file;
    rw->size = [](SDL_RWops* self) { return SDL_RWsize(inner(self)); };
    rw->seek = [](SDL_RWops* self, Sint64 offset, int whence) { return SDL_RWseek(inner(self), offset, whence); };
    rw->read = [](SDL_RWops* self, void* out, size_t size, size_t count) {
        size_t got = SDL_RWread(inner(self), out, size, count);
        std::memset(static_cast<char*>(out) + got * size, 0, (count - got) * size);
        return got;
    };
    rw->write = [](SDL_RWops*, const void*, size_t, size_t) -> size_t { return 0; };
    rw->close = [](SDL_RWops* self) {
        int closed = SDL_RWclose(inner(self));
        SDL_FreeRW(self);
        return closed;
    };
    return rw;
}

// The game's pictures are PNG or WebP. SDL_image reads many more formats, and
// some of its readers crash (XPM) or leak (SVG) on a damaged file.
SDL_Surface* loadPngOrWebp(const std::filesystem::path& file, std::string& error) {
    SDL_RWops* opened = SDL_RWFromFile(file.c_str(), "rb");
    SDL_RWops* in = opened ? zerosPastTheEnd(opened) : nullptr;
    if (!in) {
        error = SDL_GetError();
        return nullptr;
    }
    // Each format's own reader: IMG_LoadTyped_RW still asks every reader in
    // turn, and a WebP whose header holds "<svg" went to the leaking SVG one.
    SDL_Surface* (*read)(SDL_RWops*) = IMG_isPNG(in) ? IMG_LoadPNG_RW : IMG_isWEBP(in) ? IMG_LoadWEBP_RW : nullptr;
    SDL_Surface* surface = read ? read(in) : nullptr;
    if (!read) error = "it is neither a PNG nor a WebP picture";
    else if (!surface) error = IMG_GetError();
    SDL_RWclose(in);
    return surface;
}

// Why a picture is refused before decoding, from the size its header
// declares; empty if it may be decoded (what no header tells is left to SDL_image).
std::string refusal(const std::filesystem::path& file) {
    std::optional<std::string> start = readFileStart(file, kPictureHeaderBytes);
    if (!start) return {};
    auto size = declaredPictureSize(reinterpret_cast<const std::uint8_t*>(start->data()), start->size());
    if (!size || (size->width <= kLargestPictureSide && size->height <= kLargestPictureSide)) return {};
    return "it is " + std::to_string(size->width) + " x " + std::to_string(size->height) + " pixels, more than " +
           std::to_string(kLargestPictureSide) + " on a side";
}

}  // namespace

bool everyPixelOpaque(SDL_Surface* s) {
    if (SDL_HasColorKey(s)) return false;
    const SDL_PixelFormat* f = s->format;
    if (f->palette) {
        const SDL_Palette* p = f->palette;
        return std::all_of(p->colors, p->colors + p->ncolors, [](const SDL_Color& c) { return c.a == 255; });
    }
    if (f->Amask == 0) return true;
    if (f->BytesPerPixel != 4) return false;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & f->Amask) != f->Amask) return false;
    }
    return true;
}

DecodedPicture decodePicture(const std::filesystem::path& file) {
    DecodedPicture out;
    out.error = refusal(file);
    if (!out.error.empty()) return out;
    out.surface = loadPngOrWebp(file, out.error);
    if (out.surface) out.opaque = everyPixelOpaque(out.surface);
    return out;
}

PictureLoader::~PictureLoader() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
    for (auto& [name, picture] : ready_)
        if (picture.surface) SDL_FreeSurface(picture.surface);
}

void PictureLoader::ahead(std::vector<std::pair<std::string, std::filesystem::path>> pictures) {
    if (!kThreads) return;
    {
        std::lock_guard lock(mutex_);
        std::erase_if(pictures, [&](const auto& p) { return p.first == decoding_ || ready_.count(p.first); });
        waiting_.assign(pictures.begin(), pictures.end());
        if (!thread_.joinable() && !waiting_.empty()) thread_ = std::thread([this] { work(); });
    }
    changed_.notify_all();
}

DecodedPicture PictureLoader::take(const std::string& name, const std::filesystem::path& file) {
    {
        std::unique_lock lock(mutex_);
        std::erase_if(waiting_, [&](const auto& p) { return p.first == name; });
        changed_.wait(lock, [&] { return decoding_ != name; });
        if (auto it = ready_.find(name); it != ready_.end()) {
            DecodedPicture picture = it->second;
            ready_.erase(it);
            return picture;
        }
    }
    return decodePicture(file);
}

std::vector<std::pair<std::string, DecodedPicture>> PictureLoader::takeReady() {
    std::lock_guard lock(mutex_);
    std::vector<std::pair<std::string, DecodedPicture>> out(ready_.begin(), ready_.end());
    ready_.clear();
    return out;
}

void PictureLoader::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return stopping_ || !waiting_.empty(); });
        if (stopping_) break;
        auto [name, file] = std::move(waiting_.front());
        waiting_.pop_front();
        decoding_ = name;
        lock.unlock();
        DecodedPicture picture = decodePicture(file);
        lock.lock();
        decoding_.clear();
        if (auto [it, added] = ready_.try_emplace(name, picture); !added && picture.surface)
            SDL_FreeSurface(picture.surface);
        changed_.notify_all();
    }
    SDL_TLSCleanup();  // what SDL kept for this thread (its error text); SDL's own threads do this themselves
}

}  // namespace platform::sdl
