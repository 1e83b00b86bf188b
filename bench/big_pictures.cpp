// Stand-ins for real art, for bench/compare's memory figures: every picture
// of an assets folder scaled up by FACTOR (the placeholders are drawn at
// about a quarter of the canvas size, real pictures at full size), every
// other file copied as it is.
//   kelo_big_pictures ASSETS_DIR OUT_DIR FACTOR
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

bool enlarge(const fs::path& from, const fs::path& to, double factor) {
    SDL_Surface* small = IMG_Load(from.c_str());
    if (!small) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(small, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(small);
    if (!rgba) return false;
    SDL_SetSurfaceBlendMode(rgba, SDL_BLENDMODE_NONE);
    int w = static_cast<int>(rgba->w * factor + 0.5), h = static_cast<int>(rgba->h * factor + 0.5);
    SDL_Surface* big = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    bool ok = big && SDL_BlitScaled(rgba, nullptr, big, nullptr) == 0 && IMG_SavePNG(big, to.c_str()) == 0;
    SDL_FreeSurface(big);
    SDL_FreeSurface(rgba);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: kelo_big_pictures ASSETS_DIR OUT_DIR FACTOR\n");
        return 2;
    }
    fs::path in = argv[1], out = argv[2];
    double factor = std::atof(argv[3]);
    for (const auto& entry : fs::recursive_directory_iterator(in)) {
        if (!entry.is_regular_file()) continue;
        fs::path target = out / fs::relative(entry.path(), in);
        fs::create_directories(target.parent_path());
        bool ok = entry.path().extension() == ".png"
                      ? enlarge(entry.path(), target, factor)
                      : fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
        if (!ok) {
            std::fprintf(stderr, "kelo_big_pictures: %s cannot be made: %s\n", target.c_str(), SDL_GetError());
            return 1;
        }
    }
    return 0;
}
