// The drawing code on SDL's software renderer, as headless screenshots use it.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/ui/image.h"
#include "platform/headless/headless_platform.h"
#include "platform/late_files.h"
#include "platform/png.h"
#include "platform/sdl/font.h"
#include "platform/sdl/painter.h"
#include "platform/sdl/screens.h"
#include "platform/sdl/sdl_libraries.h"
#include "platform/sim/overlay_drawing.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace {

using platform::ImageDraw;
using platform::RgbImage;

struct Pixel {
    int r, g, b;
    bool operator==(const Pixel&) const = default;
};

// A canvas pixel (origin in the centre, y up) of a capture of the whole canvas.
Pixel at(const RgbImage& image, float canvasX, float canvasY) {
    float scale = static_cast<float>(image.width) / 1080.0f;
    int x = static_cast<int>((canvasX + 540) * scale), y = static_cast<int>((960 - canvasY) * scale);
    auto i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 3;
    return {image.pixels[i], image.pixels[i + 1], image.pixels[i + 2]};
}

constexpr Pixel kBlack{0, 0, 0}, kWhite{255, 255, 255};

// A 4 x 4 red picture, lossless WebP, as the build's conversion writes them.
const std::string kRedWebp{"\x52\x49\x46\x46\x1c\x00\x00\x00\x57\x45\x42\x50\x56\x50\x38\x4c\x0f\x00\x00\x00"
                           "\x2f\x03\xc0\x00\x00\x07\x10\xfd\x8f\xfe\x07\x22\xa2\xff\x01\x00",
                           36};

class DrawingTest : public ::testing::Test {
protected:
    DrawingTest() {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        // A 4 x 4 green picture.
        RgbImage green{4, 4, {}};
        for (int i = 0; i < 16; ++i) green.pixels.insert(green.pixels.end(), {0, 255, 0});
        auto png = platform::encodeRgbPng(green);
        assets.write("pictures/green.png", std::string(png.begin(), png.end()));
    }
    // A quarter-size canvas keeps the tests quick; the letterboxing is the same.
    platform::sdl::SoftwareCanvas& canvas(platform::sdl::Font* font = nullptr) {
        if (!canvas_) canvas_ = std::make_unique<platform::sdl::SoftwareCanvas>(assets.path(), font, log, 270, 480);
        return *canvas_;
    }
    // A world over one scene of these objects, loaded.
    std::unique_ptr<testing_support::TestGame> play(const std::string& objects) {
        scenes.write("scene.json", R"({"objects": [)" + objects + "]}");
        auto game = std::make_unique<testing_support::TestGame>(scenes.path());
        game->world->loadScene("scene");
        return game;
    }
    // The next frame of the game, drawn and captured.
    RgbImage frame(testing_support::TestGame& game) {
        game.frame();
        canvas().draw(game.world->displayList());
        return canvas().capture();
    }
    RgbImage draw(std::vector<platform::DrawItem> items, float fade = 0) {
        canvas().draw(platform::DisplayList{std::move(items), fade});
        return canvas().capture();
    }

    platform::sdl::SdlLibraries libraries{0};
    testing_support::TempDir assets, scenes;
    platform::CapturedLog log;
    std::unique_ptr<platform::sdl::SoftwareCanvas> canvas_;
};

TEST_F(DrawingTest, PicturesPlainRectanglesAndTheFadeLandWhereTheListSays) {
    RgbImage image = draw({ImageDraw{"pictures/green.png", -270, 0, 400, 400, 0, {}, 1},
                           ImageDraw{"", 270, 0, 400, 400, 0, {1, 0, 0, 1}, 1}});
    EXPECT_EQ(at(image, -270, 0), (Pixel{0, 255, 0}));
    EXPECT_EQ(at(image, 270, 0), (Pixel{255, 0, 0}));
    EXPECT_EQ(at(image, 0, 600), kBlack);
    EXPECT_EQ(image.width, 270);
    EXPECT_EQ(image.height, 480);

    RgbImage faded = draw({ImageDraw{"", 0, 0, 1080, 1920, 0, {1, 1, 1, 1}, 1}}, 0.5f);
    Pixel grey = at(faded, 0, 0);
    EXPECT_NEAR(grey.r, 128, 3);
    EXPECT_EQ(grey.r, grey.g);
}

TEST_F(DrawingTest, FillFractionDrawsOnlyTheLeftPartOfTheBar) {
    RgbImage image = draw({ImageDraw{"", 0, 0, 800, 100, 0, {1, 1, 1, 1}, 0.25f}});
    EXPECT_EQ(at(image, -350, 0), kWhite);   // within the first quarter
    EXPECT_EQ(at(image, -250, 0), kWhite);
    EXPECT_EQ(at(image, -150, 0), kBlack);   // past it
    EXPECT_EQ(at(image, 350, 0), kBlack);

    RgbImage empty = draw({ImageDraw{"", 0, 0, 800, 100, 0, {1, 1, 1, 1}, 0}});
    EXPECT_EQ(at(empty, -390, 0), kBlack);
}

TEST_F(DrawingTest, RotationTurnsThePictureCounterClockwise) {
    // A wide bar turned by 90 degrees stands upright.
    RgbImage image = draw({ImageDraw{"", 0, 0, 800, 80, 90, {1, 1, 1, 1}, 1}});
    EXPECT_EQ(at(image, 0, 300), kWhite);
    EXPECT_EQ(at(image, 300, 0), kBlack);
}

TEST_F(DrawingTest, WindowsParkedOffTheCanvasDoNotShowOnTheBars) {
    // A square window shows the canvas in the middle with bars on both sides.
    platform::sdl::SoftwareCanvas wide(assets.path(), nullptr, log, 600, 480);
    wide.draw({{ImageDraw{"", 900, 0, 900, 1920, 0, {1, 1, 1, 1}, 1}}, 0});  // canvas x 450 .. 1350
    RgbImage image = wide.capture();
    auto pixel = [&](int x, int y) { return image.pixels[(static_cast<std::size_t>(y) * 600 + static_cast<std::size_t>(x)) * 3]; };
    EXPECT_EQ(pixel(590, 240), 0);  // bar on the right, where the window would be
    EXPECT_EQ(pixel(425, 240), 255);  // canvas x 500, near its right edge
}

TEST_F(DrawingTest, MissingPictureIsAPlaceholderReportedOnceAndTheSceneGoesOn) {
    auto game = play(R"({"name": "Gone", "size": [1080, 1920], "components": [
                            {"type": "Image", "picture": "pictures/nowhere.png"}]},
                        {"name": "After", "position": [0, 700], "size": [200, 200], "components": [
                            {"type": "Image", "picture": "pictures/green.png"}]})");
    for (int i = 0; i < 3; ++i) {
        RgbImage image = frame(*game);
        Pixel centre = at(image, 0, 0);  // on the magenta cross
        EXPECT_GT(centre.r, 200);
        EXPECT_GT(centre.b, 200);
        EXPECT_LT(centre.g, 50);
        EXPECT_EQ(at(image, 0, 700), (Pixel{0, 255, 0}));  // what comes after is still drawn
    }
    std::size_t reports = 0;
    for (auto& line : log.lines()) reports += line.text.find("pictures/nowhere.png") != std::string::npos;
    EXPECT_EQ(reports, 1u);
    EXPECT_EQ(game->world->sceneName(), "scene");
}

// The scenes name every picture .png; the build ships a WebP beside each.
TEST_F(DrawingTest, APictureIsReadFromTheWebpBesideItsPngName) {
    assets.write("pictures/green.webp", kRedWebp);
    assets.write("pictures/red.webp", kRedWebp);
    RgbImage image = draw({ImageDraw{"pictures/green.png", -270, 0, 400, 400, 0, {}, 1},
                           ImageDraw{"pictures/red.png", 270, 0, 400, 400, 0, {}, 1}});
    EXPECT_EQ(at(image, -270, 0), (Pixel{255, 0, 0})) << "the WebP beside the PNG";
    EXPECT_EQ(at(image, 270, 0), (Pixel{255, 0, 0})) << "the WebP alone";
    EXPECT_TRUE(log.lines().empty());
}

// Pictures that arrive while the game plays, as the page fetches them.
class ArrivingFiles final : public platform::LateFiles {
public:
    bool coming(const std::filesystem::path& file) override {
        asked.push_back(file.filename().string());
        return !std::filesystem::exists(file);
    }
    std::vector<std::string> asked;
};

TEST_F(DrawingTest, APictureOnItsWayIsAFaintBoxUntilItArrivesAndTheWindowThenShowsIt) {
    ArrivingFiles late;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 270, 480, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        platform::sdl::WindowRenderer window(renderer, assets.path(), nullptr, log,
                                             platform::sdl::Painter::kDefaultPictureBudget, &late);
        window.preload({"pictures/late.png"});
        EXPECT_EQ(late.asked, std::vector<std::string>{"late.webp"}) << "asked for ahead, it is sent for";
        platform::DisplayList list{{ImageDraw{"pictures/late.png", 0, 0, 1080, 1920, 0, {}, 1}}, 0};
        window.draw(list);
        window.present();
        Pixel faint = at(platform::sdl::readPixels(renderer), 0, 0);
        EXPECT_GT(faint.r, 0);
        EXPECT_LT(faint.r, 64);
        EXPECT_EQ(faint.r, faint.b) << "not the magenta of a missing picture";

        assets.write("pictures/late.webp", kRedWebp);
        window.draw(list);  // the same list as before
        window.present();
        EXPECT_EQ(at(platform::sdl::readPixels(renderer), 0, 0), (Pixel{255, 0, 0}));
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    EXPECT_TRUE(log.lines().empty()) << "a picture on its way is no failure";
}

TEST_F(DrawingTest, AnImageWithDrawingSwitchedOffIsNotDrawn) {
    auto game = play(R"({"name": "Red", "size": [1080, 1920], "components": [{"type": "Image", "color": "#ff0000"}]})");
    EXPECT_EQ(at(frame(*game), 0, 0), (Pixel{255, 0, 0}));
    game->object("Red").getComponent<engine::Image>()->setEnabled(false);
    EXPECT_EQ(at(frame(*game), 0, 0), kBlack);
}

TEST_F(DrawingTest, LettersAreDrawnWithTheirVertexAlphaAndSpacesDrawNothing) {
    auto file = platform::sdl::findGameFont();
    if (!file) GTEST_SKIP() << "no font installed";
    platform::sdl::Font font(*file);
    canvas(&font);
    auto quad = [&](char32_t c, float left, std::uint8_t alpha) {
        float w = font.advance(c, 400), h = font.lineHeight(400);
        std::vector<platform::TextVertex> v;
        for (auto [x, y] : {std::pair{left, h / 2}, {left + w, h / 2}, {left + w, -h / 2}, {left, -h / 2}})
            v.push_back({x, y, 255, 255, 255, alpha, c});
        return v;
    };
    auto lit = [&](const RgbImage& image, float left) {
        int count = 0;
        for (float x = left; x < left + font.advance(U'H', 400); x += 8)
            for (float y = -200; y < 200; y += 8) count += at(image, x, y).r > 128;
        return count;
    };
    auto letters = std::make_shared<platform::TextMesh>(quad(U'H', -500, 255));
    for (auto& v : quad(U'H', 0, 0)) letters->push_back(v);
    RgbImage image = draw({platform::TextDraw{letters, 0, 0, 400}});
    EXPECT_GT(lit(image, -500), 20);
    EXPECT_EQ(lit(image, 0), 0);

    auto space = std::make_shared<platform::TextMesh>(quad(U' ', -500, 255));
    RgbImage blank = draw({platform::TextDraw{space, 0, 0, 400}});
    EXPECT_EQ(lit(blank, -500), 0);
}

// What the device draws over the game (a banner here) is on the screen but not
// in a capture of the game's frame, in a window as headless: a real banner or
// share sheet lies outside the frame the game can read.
class BannerOverlay final : public platform::Overlay {
public:
    void draw(platform::DisplayList& list) override { platform::sim::addBox(list, {0, 900, 1080, 120}, {1, 0, 0, 1}); }
    bool tap(float, float) override { return false; }
    bool covers(float, float) const override { return false; }
};

TEST_F(DrawingTest, ACaptureHoldsTheGamesFrameWithoutWhatTheDeviceDrawsOverIt) {
    auto game = play(R"({"name": "Back", "size": [1080, 1920], "components": [{"type": "Image"}]})");
    BannerOverlay banner;
    game->world->services().overlays.push_back(&banner);
    game->frame();
    platform::DisplayList list = game->world->displayList();

    canvas().draw(list);
    EXPECT_EQ(at(canvas().capture(), 0, 900), kWhite);

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 270, 480, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        platform::sdl::WindowRenderer window(renderer, assets.path(), nullptr, log);
        window.draw(list);
        EXPECT_EQ(at(window.capture(), 0, 900), kWhite);
        EXPECT_EQ(at(platform::sdl::readPixels(renderer), 0, 900), (Pixel{255, 0, 0})) << "the window still shows it";
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

// A painter of its own on a small software target, to see what it sends.
class PainterTest : public ::testing::Test {
protected:
    PainterTest() {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 108, 192, 32, SDL_PIXELFORMAT_RGB888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
    }
    ~PainterTest() override {
        painter_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    platform::sdl::Painter& painter(std::size_t budget = platform::sdl::Painter::kDefaultPictureBudget,
                                    platform::sdl::Font* font = nullptr) {
        if (!painter_) painter_ = std::make_unique<platform::sdl::Painter>(renderer_, assets.path(), font, log, budget);
        return *painter_;
    }
    // A square picture of `side` pixels, opaque but for one pixel if `hole`.
    void picture(const std::string& name, int side, bool hole = false) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 255, 0, 255));
        if (hole) static_cast<Uint32*>(s->pixels)[0] = SDL_MapRGBA(s->format, 0, 0, 0, 0);
        IMG_SavePNG(s, (assets.path() / name).c_str());
        SDL_FreeSurface(s);
    }
    const platform::sdl::PaintStats& paint(std::vector<platform::DrawItem> items) {
        painter().paint(platform::DisplayList{std::move(items), 0});
        return painter().lastPaint();
    }
    static ImageDraw at(const char* picture, float size = 200, platform::Rgba color = {}) {
        return ImageDraw{picture, 0, 0, size, size, 0, color, 1};
    }

    platform::sdl::SdlLibraries libraries{0};
    testing_support::TempDir assets;
    platform::CapturedLog log;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<platform::sdl::Painter> painter_;
};

TEST_F(PainterTest, NothingUnderAnOpaquePictureCoveringTheCanvasIsDrawn) {
    picture("solid.png", 8);
    picture("holed.png", 8, true);
    struct Case {
        const char* what;
        ImageDraw cover;
        int drawn;  // of the three items
    };
    const Case cases[] = {
        {"an opaque picture over all of it", at("solid.png", 2000), 2},
        {"a plain opaque rectangle", at("", 2000), 2},
        {"an opaque picture too small", at("solid.png", 1000), 3},
        {"a picture with a transparent pixel", at("holed.png", 2000), 3},
        {"an opaque picture drawn translucent", at("solid.png", 2000, {1, 1, 1, 0.5f}), 3},
        {"a picture that cannot be loaded", at("missing.png", 2000), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(paint({at("solid.png"), c.cover, at("", 100)}).items, c.drawn);
    }
}

TEST_F(PainterTest, EachTextIsOneCallWhateverItsLetters) {
    auto file = platform::sdl::findGameFont();
    if (!file) GTEST_SKIP() << "no font installed";
    platform::sdl::Font font(*file);
    painter(platform::sdl::Painter::kDefaultPictureBudget, &font);
    auto mesh = std::make_shared<platform::TextMesh>();
    float x = -400;
    for (char32_t c : std::u32string(U"Hello world")) {
        for (auto [vx, vy] : {std::pair{x, 50.0f}, {x + 60, 50.0f}, {x + 60, -50.0f}, {x, -50.0f}})
            mesh->push_back({vx, vy, 255, 255, 255, 255, c});
        x += 60;
    }
    const auto& stats = paint({platform::TextDraw{mesh, 0, 0, 80}, platform::TextDraw{mesh, 0, 300, 80}});
    EXPECT_EQ(stats.letters, 20);  // the space draws nothing
    EXPECT_EQ(stats.calls, 2);
}

// Pictures of 4, 8 and 2 pixels a side hold 64, 256 and 16 bytes.
TEST_F(PainterTest, PicturesBeyondTheBudgetGoLeastRecentlyDrawnFirstButNeverWhileShown) {
    picture("a.png", 4);
    picture("b.png", 8);
    picture("c.png", 2);
    painter(300);
    paint({at("a.png")});
    EXPECT_EQ(painter().pictureBytes(), 64u);
    paint({at("b.png")});
    EXPECT_EQ(painter().pictureBytes(), 256u) << "a went to make room";
    paint({at("c.png")});
    EXPECT_EQ(painter().pictureBytes(), 272u);
    paint({at("a.png")});
    EXPECT_EQ(painter().pictureBytes(), 80u) << "b, drawn longest ago, went";
    paint({at("a.png"), at("b.png"), at("c.png")});
    EXPECT_EQ(painter().pictureBytes(), 336u) << "all three show";
}

TEST_F(PainterTest, PicturesAskedForAheadAreLoadedWithoutADrawAndKeptBeyondTheBudget) {
    picture("a.png", 4);
    picture("b.png", 8);
    painter(100).preload({"b.png", "missing.png"});
    for (int i = 0; i < 200 && painter().pictureBytes() == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        painter().settle();
    }
    EXPECT_EQ(painter().pictureBytes(), 256u);
    paint({at("a.png"), at("missing.png")});
    EXPECT_EQ(painter().pictureBytes(), 320u);
    painter().preload({});
    paint({at("a.png")});
    EXPECT_EQ(painter().pictureBytes(), 64u);
    std::size_t reports = 0;
    for (auto& line : log.lines()) reports += line.text.find("missing.png") != std::string::npos;
    EXPECT_EQ(reports, 1u);
}

}  // namespace
