// Picture files as a hostile user might put them in place of the game's,
// PNG and WebP above all, decoded as the painter decodes them. A crash, a
// leak, undefined behaviour, a timeout or a blow-up of memory is a finding.
// The decoder reads a file, so each input is written to one first.
#include <SDL.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/sdl/picture_loader.h"

namespace {

namespace fs = std::filesystem;

fs::path file;

void decode(const fs::path& picture) {
    platform::sdl::DecodedPicture decoded = platform::sdl::decodePicture(picture);
    if (decoded.surface) SDL_FreeSurface(decoded.surface);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    file = fs::temp_directory_path() / ("kelo-fuzz-picture-" + std::to_string(::getpid()));
    std::atexit([] {
        std::error_code ignored;
        fs::remove(file, ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    decode(file);
    return 0;
}
