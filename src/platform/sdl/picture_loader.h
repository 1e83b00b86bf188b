#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

struct SDL_Surface;

namespace platform::sdl {

// A picture file decoded into memory, and whether every pixel of it is opaque.
struct DecodedPicture {
    SDL_Surface* surface = nullptr;  // null: it could not be loaded, for the reason in `error`
    bool opaque = false;
    std::string error;
};

// Decodes picture files. Pictures asked for ahead are decoded on a thread of
// its own (started with the first such request), so that a frame that needs
// one finds it ready; one needed before it is ready is waited for, one never
// asked for ahead is decoded at once (and so is every picture where there
// are no threads). Only decoding happens off the main thread: textures are
// made by the caller.
class PictureLoader {
public:
    PictureLoader() = default;
    ~PictureLoader();
    PictureLoader(const PictureLoader&) = delete;
    PictureLoader& operator=(const PictureLoader&) = delete;

    // Replaces the pictures waiting to be decoded ahead; those decoded already stay.
    void ahead(std::vector<std::pair<std::string, std::filesystem::path>> pictures);
    // The picture of that name, which the caller then owns.
    DecodedPicture take(const std::string& name, const std::filesystem::path& file);
    // Those decoded ahead and not taken yet, which the caller then owns.
    std::vector<std::pair<std::string, DecodedPicture>> takeReady();

private:
    void work();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::pair<std::string, std::filesystem::path>> waiting_;
    std::string decoding_;  // the name being decoded on the thread; empty if none
    std::map<std::string, DecodedPicture> ready_;
    bool stopping_ = false;
    std::thread thread_;
};

// Decodes one PNG or WebP file through SDL_image; any other file is refused.
DecodedPicture decodePicture(const std::filesystem::path& file);

// Opaque pictures let the painter skip whatever lies under them. A colour
// key, an alpha channel or a palette's alpha can each make a pixel see-through.
bool everyPixelOpaque(SDL_Surface* s);

}  // namespace platform::sdl
