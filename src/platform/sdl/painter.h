#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/display.h"
#include "platform/log.h"
#include "platform/sdl/letterbox.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform::sdl {

class Font;

// True when two frames would look the same, so a frame can be left undrawn.
bool sameDisplayList(const DisplayList& a, const DisplayList& b);

// Draws display lists with one SDL renderer, window or software alike. It
// keeps the pictures (by asset path) and the glyphs it has made as textures
// of that renderer. A picture that cannot be loaded is drawn as a magenta
// placeholder and reported once; it never stops the game.
class Painter {
public:
    // `font` may be null: texts are then not drawn.
    Painter(SDL_Renderer* renderer, std::filesystem::path assets, Font* font, Log& log);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // The whole target: black, then the canvas letterboxed into it, the fade,
    // and what the device draws over it.
    void paint(const DisplayList& list);

private:
    struct Glyph {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };
    SDL_Texture* picture(const std::string& name);
    const Glyph& glyph(char32_t c, int pixelSize);
    void fillRect(float x, float y, float width, float height, const Rgba& color, const Letterbox& box);
    void drawTexture(SDL_Texture* texture, const ImageDraw& image, const Letterbox& box);
    void drawItems(const std::vector<DrawItem>& items, const Letterbox& box);
    void drawImage(const ImageDraw& image, const Letterbox& box);
    void drawText(const TextDraw& text, const Letterbox& box);
    void drawSlider(const SliderDraw& slider, const Letterbox& box);

    SDL_Renderer* renderer_;
    std::filesystem::path assets_;
    Font* font_;
    Log& log_;
    SDL_Texture* white_ = nullptr;        // 1 x 1, for plain rectangles
    SDL_Texture* placeholder_ = nullptr;  // a missing picture
    std::unordered_map<std::string, SDL_Texture*> pictures_;  // null: could not be loaded
    std::map<std::pair<char32_t, int>, Glyph> glyphs_;
};

}  // namespace platform::sdl
