// The decode time of each view's picture as PNG and as WebP, through the
// game's own decoder (SDL_image): the median over the views of the fastest
// of a few decodes of each. Built for the desktop (kelo_decode_pictures) and
// for the browser's engine (web/web.cmake; bench/web runs it under node).
//
//   kelo_decode_pictures PICTURES_DIR [ROUNDS]
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdl/picture_loader.h"

namespace {

// The views whose picture is there in both formats.
std::vector<std::filesystem::path> views(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> out;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const auto& path = entry.path();
        if (path.extension() == ".png" && path.stem().string().rfind("view", 0) == 0 &&
            std::filesystem::exists(std::filesystem::path(path).replace_extension(".webp")))
            out.push_back(std::filesystem::path(path).replace_extension());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// Milliseconds of the fastest of `rounds` decodes; negative if it fails.
double decodeMs(const std::filesystem::path& file, int rounds) {
    double best = 1e9;
    for (int i = 0; i < rounds; ++i) {
        auto start = std::chrono::steady_clock::now();
        platform::sdl::DecodedPicture picture = platform::sdl::decodePicture(file);
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        if (!picture.surface) return -1;
        SDL_FreeSurface(picture.surface);
        best = std::min(best, ms);
    }
    return best;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[(values.size() - 1) / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: kelo_decode_pictures PICTURES_DIR [ROUNDS]\n");
        return 2;
    }
    int rounds = argc == 3 ? std::max(1, std::atoi(argv[2])) : 3;
    std::vector<std::filesystem::path> found = views(argv[1]);
    if (found.empty()) {
        std::fprintf(stderr, "kelo_decode_pictures: %s holds no view pictures as both PNG and WebP.\n", argv[1]);
        return 1;
    }
    for (const char* format : {".png", ".webp"}) {
        std::vector<double> times;
        std::uintmax_t bytes = 0;
        for (const auto& view : found) {
            std::filesystem::path file = std::filesystem::path(view).replace_extension(format);
            double ms = decodeMs(file, rounds);
            if (ms < 0) {
                std::fprintf(stderr, "kelo_decode_pictures: %s cannot be decoded.\n", file.c_str());
                return 1;
            }
            times.push_back(ms);
            bytes += std::filesystem::file_size(file);
        }
        std::printf("%-5s %zu views, %.2f MB, median %.2f ms a view (slowest %.2f ms)\n", format + 1, found.size(),
                    static_cast<double>(bytes) / 1e6, median(times), *std::max_element(times.begin(), times.end()));
    }
    return 0;
}
