// The yardstick of bench/compare: what any SDL2 program pays to open a window
// of the game's size with a renderer made the same way, and to draw one
// picture and one text in it every frame at most 60 times a second.
//   kelo_bare PICTURE FONT SECONDS
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

int fail(const char* what) {
    std::fprintf(stderr, "kelo_bare: %s: %s\n", what, SDL_GetError());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: kelo_bare PICTURE FONT SECONDS\n");
        return 2;
    }
    double seconds = std::atof(argv[3]);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0 || TTF_Init() != 0) return fail("SDL");
    IMG_Init(IMG_INIT_PNG);

    // Portrait, nine tenths of the usable screen at most, as the game's window.
    SDL_Rect usable{0, 0, 1080, 1920};
    SDL_GetDisplayUsableBounds(0, &usable);
    float scale = std::min({usable.w * 0.9f / 1080, usable.h * 0.9f / 1920, 1.0f});
    int width = static_cast<int>(1080 * scale), height = static_cast<int>(1920 * scale);
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_RESIZABLE);
    if (!window) return fail("window");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return fail("renderer");

    SDL_Texture* picture = IMG_LoadTexture(renderer, argv[1]);
    TTF_Font* font = TTF_OpenFont(argv[2], static_cast<int>(60 * scale));
    if (!picture || !font) return fail("picture or font");
    SDL_Surface* line =
        TTF_RenderUTF8_Blended(font, "You wake up in a room you have never seen.", {255, 255, 255, 255});
    SDL_Texture* text = line ? SDL_CreateTextureFromSurface(renderer, line) : nullptr;
    if (!text) return fail("text");
    SDL_Rect textArea{(width - line->w) / 2, height / 10, line->w, line->h};
    SDL_FreeSurface(line);

    const Uint64 ticks = SDL_GetPerformanceFrequency(), start = SDL_GetPerformanceCounter();
    for (bool quit = false; !quit;) {
        Uint64 now = SDL_GetPerformanceCounter();
        SDL_Event event;
        while (SDL_PollEvent(&event)) quit = quit || event.type == SDL_QUIT;
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, picture, nullptr, nullptr);
        SDL_RenderCopy(renderer, text, nullptr, &textArea);
        SDL_RenderPresent(renderer);
        if (static_cast<double>(now - start) / static_cast<double>(ticks) >= seconds) break;
        double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(ticks);
        if (spent < 1.0 / 60) SDL_Delay(static_cast<Uint32>((1.0 / 60 - spent) * 1000));
    }

    SDL_DestroyTexture(text);
    SDL_DestroyTexture(picture);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return 0;
}
