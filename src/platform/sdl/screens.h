#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/display.h"
#include "platform/log.h"
#include "platform/screen.h"
#include "platform/sdl/painter.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace platform::sdl {

class Font;

// The drawn frame of an SDL renderer as 24-bit RGB, rows from the top.
RgbImage readPixels(SDL_Renderer* renderer);
// PNG bytes through SDL_image; empty if the image is empty or encoding failed.
std::vector<std::uint8_t> encodePng(const RgbImage& image);

// PNG encoding through SDL_image and atomic file writes, shared by both screens.
class SdlScreen : public Screen {
public:
    std::vector<std::uint8_t> encodePng(const RgbImage& image) override { return sdl::encodePng(image); }
    bool writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) override;
};

// The game's drawing and screen capture in a window. A frame that shows what
// the last one showed is neither drawn nor presented, so that a game at rest
// costs next to nothing, unless a picture that it drew as on its way has come
// since. A frame that would draw a picture just sent for (a view tapped to
// before its picture came) keeps the last frame up for a few frames first:
// a picture that comes within them is shown at once, with no faint box
// before it, and in a page the main thread, not busy drawing, takes it in
// sooner. A capture draws the kept frame first. Pictures are kept within `pictureBudget` bytes
// (see Painter).
class WindowRenderer final : public Renderer, public SdlScreen {
public:
    WindowRenderer(SDL_Renderer* renderer, const std::filesystem::path& assets, Font* font, Log& log,
                   std::size_t pictureBudget = Painter::kDefaultPictureBudget, LateFiles* late = nullptr);
    ~WindowRenderer() override;

    // The window was resized, exposed or restored: draw the next frame whatever it shows.
    void invalidate() { stale_ = true; }
    // Pictures whose files changed are loaded again, and the next frame drawn whatever it shows.
    void forgetChangedPictures() {
        painter_->forgetChanged();
        invalidate();
    }

    void draw(const DisplayList& list) override;
    void present() override;
    void preload(const std::vector<SharedString>& pictures) override;
    int pixelWidth() const override;
    int pixelHeight() const override;
    RgbImage capture() override;

private:
    SDL_Renderer* renderer_;
    std::unique_ptr<Painter> painter_;
    DisplayList shown_;
    // How long the last frame stays while a picture just sent for is on its
    // way: 50 ms at 60 frames a second, unnoticed after a tap.
    static constexpr int kHeldFrames = 3;

    bool stale_ = true;   // the window does not show `shown_`
    bool drawn_ = false;  // this frame was drawn and waits to be presented
    int held_ = 0;        // frames kept so far for a picture on its way
};

// The same drawing without a display: a 1080 x 1920 picture in memory on
// SDL's software renderer. draw() only keeps the list; it is rasterised when
// a capture asks for it, so a long headless run does not paint every frame.
class SoftwareCanvas final : public Renderer, public SdlScreen {
public:
    SoftwareCanvas(const std::filesystem::path& assets, Font* font, Log& log, int width = 1080, int height = 1920,
                   std::size_t pictureBudget = Painter::kDefaultPictureBudget);
    ~SoftwareCanvas() override;

    void draw(const DisplayList& list) override { kept_ = list; }
    void present() override {}
    int pixelWidth() const override { return width_; }
    int pixelHeight() const override { return height_; }
    RgbImage capture() override;

private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Painter> painter_;
    DisplayList kept_;
};

}  // namespace platform::sdl
