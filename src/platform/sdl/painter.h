#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <SDL_render.h>

#include "platform/display.h"
#include "platform/late_files.h"
#include "platform/log.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/picture_loader.h"

namespace platform::sdl {

class Font;

// True when two frames would look the same, so a frame can be left undrawn.
bool sameDisplayList(const DisplayList& a, const DisplayList& b);

// What the last paint sent to the renderer.
struct PaintStats {
    int items = 0;  // items of the list drawn; none under an opaque picture that covers the canvas
    int calls = 0;  // copies and geometry calls
    int letters = 0;
    float pictureArea = 0;  // area of pictures and rectangles drawn, in canvases
};

// Draws display lists with one SDL renderer, window or software alike.
//
// Pictures become textures (by asset path) when first drawn or asked for
// ahead, and go again, least recently drawn first, once they hold more than
// the picture budget; those the frame shows and those asked for ahead stay
// whatever the budget. A picture that cannot be loaded is drawn as a magenta
// placeholder and reported once; it never stops the game. One still on its
// way (`late`) is drawn as a faint box until it arrives, and asked for ahead
// it is only sent for.
//
// Nothing under the topmost opaque picture that covers the canvas is drawn,
// and each text is one geometry call over an atlas of the glyphs made so far.
class Painter {
public:
    // Four full-screen pictures of 1080 x 1920 besides those in sight and
    // those loaded ahead: the last few views seen stay at hand.
    static constexpr std::size_t kDefaultPictureBudget = std::size_t{32} << 20;

    // `font` may be null: texts are then not drawn; `late` too: every file is at hand.
    Painter(SDL_Renderer* renderer, std::filesystem::path assets, Font* font, Log& log,
            std::size_t pictureBudget = kDefaultPictureBudget, LateFiles* late = nullptr);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // The whole target: black, then the canvas letterboxed into it, the fade,
    // and what the device draws over it.
    void paint(const DisplayList& list);
    // Starts decoding these pictures ahead of need; each call replaces the last.
    void preload(const std::vector<SharedString>& pictures);
    // Makes textures of the pictures decoded ahead, between paints.
    void settle();
    // Lets go of the pictures whose files changed since they were loaded
    // (and of those that could not be loaded), to load them again when next drawn.
    void forgetChanged();

    const PaintStats& lastPaint() const { return stats_; }
    std::size_t pictureBytes() const { return pictureBytes_; }  // in the textures of pictures held now
    // A picture that the last paint drew as on its way has come since, so
    // the next frame must be drawn even if it shows the same list. Asking
    // only this, a frame that waits draws nothing: a full repaint a frame
    // would keep the page's main thread too busy to take the picture in.
    bool pictureArrived();
    // The list draws a picture on its way that the last paint did not draw
    // as on its way already (a view just tapped to, whose picture has not come).
    bool drawsNewlyComing(const DisplayList& list);

private:
    struct Picture {
        SDL_Texture* texture = nullptr;  // null: it could not be loaded
        std::size_t bytes = 0;
        bool opaque = false;
        bool ahead = false;                       // asked for ahead, so kept
        std::uint64_t drawn = 0;                  // the paint that last drew it
        std::filesystem::file_time_type changed;  // of its file, when it was loaded
    };
    struct Glyph {
        SDL_Texture* page = nullptr;  // null: the font has no picture for it
        int width = 0, height = 0;    // in pixels
        SDL_FPoint from{}, to{};      // its corners on the page, in texture coordinates
    };
    struct Page {
        SDL_Texture* texture = nullptr;
        int size = 0;
        int x = 0, y = 0, rowHeight = 0;  // where the next glyph goes
    };

    std::filesystem::path file(const std::string& name) const;
    Picture& picture(const SharedString& name);
    Picture& keep(const std::string& name, DecodedPicture decoded);
    void keepWithinBudget();
    const Glyph& glyph(char32_t c, int pixelSize);
    Glyph place(SDL_Surface* glyph);
    std::size_t firstShown(const DisplayList& list);
    bool coversCanvas(const ImageDraw& image);
    void fillRect(float x, float y, float width, float height, const Rgba& color, const Letterbox& box);
    // An opaque texture drawn at full opacity replaces what lies under it instead of blending with it.
    void drawTexture(SDL_Texture* texture, bool opaque, const ImageDraw& image, const Letterbox& box);
    void drawItems(const std::vector<DrawItem>& items, const Letterbox& box);
    void drawImage(const ImageDraw& image, const Letterbox& box);
    void drawText(const TextDraw& text, const Letterbox& box);
    void flushLetters(SDL_Texture* page);
    void drawSlider(const SliderDraw& slider, const Letterbox& box);

    SDL_Renderer* renderer_;
    std::filesystem::path assets_;
    Font* font_;
    Log& log_;
    std::size_t budget_;
    SDL_Texture* white_ = nullptr;        // 1 x 1, for plain rectangles
    SDL_Texture* placeholder_ = nullptr;  // a missing picture
    LateFiles* late_;
    Picture coming_;        // what a picture on its way is drawn as
    std::vector<std::string> waitingFor_;  // the pictures the last paint drew as on their way
    PictureLoader loader_;
    std::unordered_map<std::string, Picture> pictures_;
    std::vector<std::string> ahead_;  // the pictures last asked for ahead
    std::size_t pictureBytes_ = 0;
    std::uint64_t paints_ = 0;
    std::map<std::pair<char32_t, int>, Glyph> glyphs_;
    std::vector<Page> pages_;
    std::vector<SDL_Vertex> letterVertices_;  // of the text being drawn, kept between texts
    std::vector<int> letterIndices_;
    PaintStats stats_;
};

}  // namespace platform::sdl
