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
#include "platform/sdl/picture_loader.h"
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
    // The scale comes from the width alone, so the capture must have the canvas's 1080 x 1920
    // proportions. In a 270-wide one the scale is 0.25, and canvas (-270, 0) becomes x = 67 (67.5
    // cut), y = 240, the byte index (240 * 270 + 67) * 3. Canvas x = 540 and y = -960 already lie
    // one past the last column and row.
    float scale = static_cast<float>(image.width) / 1080.0f;
    int x = static_cast<int>((canvasX + 540) * scale), y = static_cast<int>((960 - canvasY) * scale);
    auto i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 3;
    return {image.pixels[i], image.pixels[i + 1], image.pixels[i + 2]};
}

constexpr Pixel kBlack{0, 0, 0}, kWhite{255, 255, 255};

// A 4 x 4 red picture, lossless WebP, as the build's conversion writes them.
const std::string kRedWebp{
    "\x52\x49\x46\x46\x1c\x00\x00\x00\x57\x45\x42\x50\x56\x50\x38\x4c\x0f\x00\x00\x00"
    "\x2f\x03\xc0\x00\x00\x07\x10\xfd\x8f\xfe\x07\x22\xa2\xff\x01\x00",
    36};

class DrawingTest : public ::testing::Test {
protected:
    DrawingTest() {
        // SDL reads this hint when a renderer is created, so it only has to come before the first
        // canvas() call.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        // A 4 x 4 green picture.
        RgbImage green{4, 4, {}};
        for (int i = 0; i < 16; ++i) green.pixels.insert(green.pixels.end(), {0, 255, 0});
        auto png = platform::encodeRgbPng(green);
        assets.write("pictures/green.png", std::string(png.begin(), png.end()));
    }
    // A quarter-size canvas keeps the tests quick; the letterboxing is the same.
    platform::sdl::SoftwareCanvas& canvas(platform::sdl::Font* font = nullptr) {
        // Built on first use and then kept, so the font counts only in the first call: a test that
        // draws text has to pass it before its first draw().
        if (!canvas_) canvas_ = std::make_unique<platform::sdl::SoftwareCanvas>(assets.path(), font, log, 270, 480);
        return *canvas_;
    }
    // A world over one scene of these objects, loaded.
    std::unique_ptr<testing_support::TestGame> play(const std::string& objects) {
        // The objects go between the brackets as written, separated by commas. Scenes live in a
        // folder apart from the pictures, which the canvas reads from assets. No frame has run
        // yet.
        scenes.write("scene.json", R"({"objects": [)" + objects + "]}");
        auto game = std::make_unique<testing_support::TestGame>(scenes.path());
        game->world->loadScene("scene");
        return game;
    }
    // The next frame of the game, drawn and captured.
    RgbImage frame(testing_support::TestGame& game) {
        // The frame comes before the drawing, so a change made by the test, such as a component
        // switched off, is in the list that is drawn.
        game.frame();
        canvas().draw(game.world->displayList());
        return canvas().capture();
    }
    // Draws a list directly, without a game or a scene.
    RgbImage draw(std::vector<platform::DrawItem> items, float fade = 0) {
        canvas().draw(platform::DisplayList{std::move(items), fade});
        return canvas().capture();
    }

    // Members are destroyed in reverse order, so the canvas goes first, while the log it reports
    // to and the SDL libraries still exist. Keep libraries at the top and canvas_ at the bottom.
    platform::sdl::SdlLibraries libraries{0};
    testing_support::TempDir assets, scenes;
    platform::CapturedLog log;
    std::unique_ptr<platform::sdl::SoftwareCanvas> canvas_;
};

TEST_F(DrawingTest, PicturesPlainRectanglesAndTheFadeLandWhereTheListSays) {
    // An empty picture name means a plain rectangle in the given colour. The two squares span x
    // -470 to -70 and 70 to 470, which leaves (0, 600) as bare background.
    RgbImage image = draw({ImageDraw{"pictures/green.png", -270, 0, 400, 400, 0, {}, 1},
                           ImageDraw{"", 270, 0, 400, 400, 0, {1, 0, 0, 1}, 1}});
    EXPECT_EQ(at(image, -270, 0), (Pixel{0, 255, 0}));
    EXPECT_EQ(at(image, 270, 0), (Pixel{255, 0, 0}));
    EXPECT_EQ(at(image, 0, 600), kBlack);
    EXPECT_EQ(image.width, 270);
    EXPECT_EQ(image.height, 480);

    RgbImage faded = draw({ImageDraw{"", 0, 0, 1080, 1920, 0, {1, 1, 1, 1}, 1}}, 0.5f);
    Pixel grey = at(faded, 0, 0);
    // White faded halfway to black is 255 * 0.5 = 127.5; the margin allows for rounding in the
    // blend.
    EXPECT_NEAR(grey.r, 128, 3);
    EXPECT_EQ(grey.r, grey.g);
}

TEST_F(DrawingTest, FillFractionDrawsOnlyTheLeftPartOfTheBar) {
    // The bar spans x -400 to 400, so a quarter of it ends at -200: -250 is still inside and -150
    // is not.
    RgbImage image = draw({ImageDraw{"", 0, 0, 800, 100, 0, {1, 1, 1, 1}, 0.25f}});
    EXPECT_EQ(at(image, -350, 0), kWhite);  // within the first quarter
    EXPECT_EQ(at(image, -250, 0), kWhite);
    EXPECT_EQ(at(image, -150, 0), kBlack);  // past it
    EXPECT_EQ(at(image, 350, 0), kBlack);

    RgbImage empty = draw({ImageDraw{"", 0, 0, 800, 100, 0, {1, 1, 1, 1}, 0}});
    // At fraction 0 nothing may remain, not even a sliver at the left end.
    EXPECT_EQ(at(empty, -390, 0), kBlack);
}

TEST_F(DrawingTest, RotationTurnsThePictureCounterClockwise) {
    // A wide bar turned by 90 degrees stands upright.
    RgbImage image = draw({ImageDraw{"", 0, 0, 800, 80, 90, {1, 1, 1, 1}, 1}});
    // Turned, the bar covers x -40 to 40 and y -400 to 400, so it has left (300, 0) and reaches
    // (0, 300).
    EXPECT_EQ(at(image, 0, 300), kWhite);
    EXPECT_EQ(at(image, 300, 0), kBlack);
}

TEST_F(DrawingTest, WindowsParkedOffTheCanvasDoNotShowOnTheBars) {
    // A square window shows the canvas in the middle with bars on both sides.
    platform::sdl::SoftwareCanvas wide(assets.path(), nullptr, log, 600, 480);
    wide.draw({{ImageDraw{"", 900, 0, 900, 1920, 0, {1, 1, 1, 1}, 1}}, 0});  // canvas x 450 .. 1350
    RgbImage image = wide.capture();
    auto pixel = [&](int x, int y) {
        // Reads red only, which is enough to tell white from black; the 600 is this canvas's
        // width.
        return image.pixels[(static_cast<std::size_t>(y) * 600 + static_cast<std::size_t>(x)) * 3];
    };
    EXPECT_EQ(pixel(590, 240), 0);    // bar on the right, where the window would be
    EXPECT_EQ(pixel(425, 240), 255);  // canvas x 500, near its right edge
}

TEST_F(DrawingTest, MissingPictureIsAPlaceholderReportedOnceAndTheSceneGoesOn) {
    auto game = play(R"({"name": "Gone", "size": [1080, 1920], "components": [
                            {"type": "Image", "picture": "pictures/nowhere.png"}]},
                        {"name": "After", "position": [0, 700], "size": [200, 200], "components": [
                            {"type": "Image", "picture": "pictures/green.png"}]})");
    // Several frames, because a report made on every frame would not show after one.
    for (int i = 0; i < 3; ++i) {
        RgbImage image = frame(*game);
        Pixel centre = at(image, 0, 0);  // on the magenta cross
        EXPECT_GT(centre.r, 200);
        EXPECT_GT(centre.b, 200);
        EXPECT_LT(centre.g, 50);
        EXPECT_EQ(at(image, 0, 700), (Pixel{0, 255, 0}));  // what comes after is still drawn
    }
    std::size_t reports = 0;
    // Counts only lines naming this picture, so unrelated messages do not matter.
    for (auto& line : log.lines()) reports += line.text.find("pictures/nowhere.png") != std::string::npos;
    EXPECT_EQ(reports, 1u);
    EXPECT_EQ(game->world->sceneName(), "scene");
}

// The scenes name every picture .png; the build ships a WebP beside each.
TEST_F(DrawingTest, APictureIsReadFromTheWebpBesideItsPngName) {
    // The fixture already wrote a green green.png, so red on the left proves that the WebP is
    // preferred. red.png does not exist, and the empty log below shows that its absence is not
    // reported.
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
    // A file counts as coming until it exists, so a test makes a picture arrive by writing it. The
    // names are recorded without their folder, in the order asked.
    bool coming(const std::filesystem::path& file) override {
        asked.push_back(file.filename().string());
        return !std::filesystem::exists(file);
    }
    std::vector<std::string> asked;
};

// A window's renderer drawing into a small picture in memory, over late files.
struct SoftwareWindow {
    SoftwareWindow(const std::filesystem::path& assets, platform::Log& log, platform::LateFiles& late)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, 270, 480, 32, SDL_PIXELFORMAT_RGB888)),
          renderer(SDL_CreateSoftwareRenderer(surface)),
          window(std::make_unique<platform::sdl::WindowRenderer>(
              renderer, assets, nullptr, log, platform::sdl::Painter::kDefaultPictureBudget, &late)) {}
    // Reverse of construction: the window lets go of what it holds on the renderer while that
    // still exists, and the surface goes last because the software renderer draws into it.
    ~SoftwareWindow() {
        window.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // Draws and presents the list; the pixel at the canvas's centre.
    Pixel frame(const platform::DisplayList& list) {
        // The pixel is read from the renderer and not through capture(), so it is what a player
        // would see, including a frame that draw() chose to leave alone.
        window->draw(list);
        window->present();
        return at(platform::sdl::readPixels(renderer), 0, 0);
    }
    // The constructor's initialisers run in this order of declaration, and each uses the member
    // before it: the renderer needs the surface, the window needs the renderer.
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    std::unique_ptr<platform::sdl::WindowRenderer> window;
};

TEST_F(DrawingTest, APictureOnItsWayIsAFaintBoxUntilItArrivesAndTheWindowThenShowsIt) {
    ArrivingFiles late;
    {
        SoftwareWindow w(assets.path(), log, late);
        w.window->preload({"pictures/late.png"});
        // The scene's .png name was turned into the WebP beside it, and one request was enough.
        EXPECT_EQ(late.asked, std::vector<std::string>{"late.webp"}) << "asked for ahead, it is sent for";
        platform::DisplayList list{{ImageDraw{"pictures/late.png", 0, 0, 1080, 1920, 0, {}, 1}}, 0};
        Pixel faint = w.frame(list);
        // Above 0 means something was drawn on the black canvas; below 64 is far from the
        // placeholder's cross, whose red is over 200.
        EXPECT_GT(faint.r, 0);
        EXPECT_LT(faint.r, 64);
        EXPECT_EQ(faint.r, faint.b) << "not the magenta of a missing picture";

        // While it is on its way, a frame of the same list is not drawn again
        // (in a page, repainting every frame starves the fetch that brings it).
        SDL_FillRect(w.surface, nullptr, SDL_MapRGB(w.surface->format, 0, 0, 255));
        // The blue was painted straight onto the surface, behind the renderer's back, so it
        // survives only if the window draws nothing for this frame.
        EXPECT_EQ(w.frame(list), (Pixel{0, 0, 255}));

        assets.write("pictures/late.webp", kRedWebp);
        EXPECT_EQ(w.frame(list), (Pixel{255, 0, 0})) << "drawn once it has come";  // the same list as before
    }
    EXPECT_TRUE(log.lines().empty()) << "a picture on its way is no failure";
}

// A tap to a view whose picture has not come: the last frame stays a few
// frames, and the picture, if it comes by then, is the first thing drawn.
TEST_F(DrawingTest, AFrameThatWouldDrawAPictureJustSentForKeepsTheLastFrameAFewFramesFirst) {
    ArrivingFiles late;
    SoftwareWindow w(assets.path(), log, late);
    auto frame = [&](const platform::DisplayList& list) { return w.frame(list); };
    {
        platform::DisplayList green{{ImageDraw{"", 0, 0, 1080, 1920, 0, {0, 1, 0, 1}, 1}}, 0};
        platform::DisplayList first{{ImageDraw{"pictures/first.png", 0, 0, 1080, 1920, 0, {}, 1}}, 0};
        platform::DisplayList second{{ImageDraw{"pictures/second.png", 0, 0, 1080, 1920, 0, {}, 1}}, 0};
        // Gives the window a finished frame first; without one there would be nothing recognisable
        // to keep.
        ASSERT_EQ(frame(green), (Pixel{0, 255, 0}));

        EXPECT_EQ(frame(first), (Pixel{0, 255, 0})) << "kept while the picture is on its way";
        assets.write("pictures/first.webp", kRedWebp);
        // Here the file arrives after a single kept frame, so the faint box is not shown at all.
        EXPECT_EQ(frame(first), (Pixel{255, 0, 0})) << "come within the frames kept, it is drawn at once";

        // Red is left over from the first picture. With a file that does not come, three frames
        // are held and the fourth draws the box.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(frame(second), (Pixel{255, 0, 0})) << "frame " << i << " keeps the last";
        Pixel faint = frame(second);
        EXPECT_GT(faint.r, 0);
        EXPECT_LT(faint.r, 64) << "then the faint box stands in";
        // The same missing picture with a small green square on top. Had the wait begun again, the
        // old frame would stay and the centre would not turn green at once.
        platform::DisplayList moving = second;
        moving.items.push_back(ImageDraw{"", 0, 0, 200, 200, 0, {0, 1, 0, 1}, 1});
        EXPECT_EQ(frame(moving), (Pixel{0, 255, 0})) << "a picture drawn on its way already holds up no other change";
    }
}

TEST_F(DrawingTest, AnImageWithDrawingSwitchedOffIsNotDrawn) {
    // No picture is named, so the Image is a plain rectangle in its colour.
    auto game = play(R"({"name": "Red", "size": [1080, 1920], "components": [{"type": "Image", "color": "#ff0000"}]})");
    EXPECT_EQ(at(frame(*game), 0, 0), (Pixel{255, 0, 0}));
    game->object("Red").getComponent<engine::Image>()->setEnabled(false);
    EXPECT_EQ(at(frame(*game), 0, 0), kBlack);
}

TEST_F(DrawingTest, LettersAreDrawnWithTheirVertexAlphaAndSpacesDrawNothing) {
    auto file = platform::sdl::findGameFont(platform::Language::English);
    if (!file) GTEST_SKIP() << "no font installed";
    platform::sdl::Font font(*file);
    // This first call is what gives the canvas its font; the draws below reuse that canvas.
    canvas(&font);
    auto quad = [&](char32_t c, float left, std::uint8_t alpha) {
        // Builds one letter by hand: as wide as its advance and as high as a line at size 400,
        // with corners clockwise from the top left and y pointing up. Every vertex carries the
        // character and the same alpha.
        float w = font.advance(c, 400), h = font.lineHeight(400);
        std::vector<platform::TextVertex> v;
        for (auto [x, y] : {std::pair{left, h / 2}, {left + w, h / 2}, {left + w, -h / 2}, {left, -h / 2}})
            v.push_back({x, y, 255, 255, 255, alpha, c});
        return v;
    };
    // Samples the letter's area every 8 canvas units, which is every second pixel at quarter size,
    // and counts the bright points. The samples cover y from -200 to 200 around the
    // baseline-independent centre of the quad.
    auto lit = [&](const RgbImage& image, float left) {
        int count = 0;
        for (float x = left; x < left + font.advance(U'H', 400); x += 8)
            for (float y = -200; y < 200; y += 8) count += at(image, x, y).r > 128;
        return count;
    };
    // Two letters H in one mesh, opaque at -500 and fully transparent at 0, so the alpha must be
    // taken from the vertices and not from the text as a whole.
    auto letters = std::make_shared<platform::TextMesh>(quad(U'H', -500, 255));
    for (auto& v : quad(U'H', 0, 0)) letters->push_back(v);
    RgbImage image = draw({platform::TextDraw{letters, 0, 0, 400}});
    EXPECT_GT(lit(image, -500), 20);
    EXPECT_EQ(lit(image, 0), 0);

    // The space is opaque, so a blank result comes from the character itself.
    auto space = std::make_shared<platform::TextMesh>(quad(U' ', -500, 255));
    RgbImage blank = draw({platform::TextDraw{space, 0, 0, 400}});
    EXPECT_EQ(lit(blank, -500), 0);
}

// What the device draws over the game (a banner here) is on the screen but not
// in a capture of the game's frame, in a window as headless: a real banner or
// share sheet lies outside the frame the game can read.
class BannerOverlay final : public platform::Overlay {
public:
    // The box includes canvas y 900, the height at which the test reads its pixels. The overlay
    // takes no taps and claims no area.
    void draw(platform::DisplayList& list) override { platform::sim::addBox(list, {0, 900, 1080, 120}, {1, 0, 0, 1}); }
    bool tap(float, float) override { return false; }
    bool covers(float, float) const override { return false; }
};

TEST_F(DrawingTest, ACaptureHoldsTheGamesFrameWithoutWhatTheDeviceDrawsOverIt) {
    auto game = play(R"({"name": "Back", "size": [1080, 1920], "components": [{"type": "Image"}]})");
    BannerOverlay banner;
    // Registered before the frame and the display list, so that the list under test includes the
    // overlay.
    game->world->services().overlays.push_back(&banner);
    game->frame();
    platform::DisplayList list = game->world->displayList();

    canvas().draw(list);
    // White is the game's own Image behind the banner, which the capture must show as if nothing
    // lay over it.
    EXPECT_EQ(at(canvas().capture(), 0, 900), kWhite);

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 270, 480, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    {
        // The inner block ends the window's life before its renderer is destroyed below.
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
    // A tenth of the canvas in each direction; these tests look at counts and bytes rather than
    // pixels.
    PainterTest() {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, 108, 192, 32, SDL_PIXELFORMAT_RGB888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
    }
    ~PainterTest() override {
        // The painter has to go before the renderer its textures belong to, and the renderer
        // before its surface. Left to the members' own destruction, the painter would outlive
        // both.
        painter_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    platform::sdl::Painter& painter(std::size_t budget = platform::sdl::Painter::kDefaultPictureBudget,
                                    platform::sdl::Font* font = nullptr) {
        // Budget and font take effect only in the call that creates the painter. A test that needs
        // its own has to make that call before the first paint(); later calls may leave the
        // arguments out.
        if (!painter_) painter_ = std::make_unique<platform::sdl::Painter>(renderer_, assets.path(), font, log, budget);
        return *painter_;
    }
    // A square picture of `side` pixels, opaque but for one pixel if `hole`.
    void picture(const std::string& name, int side, bool hole = false) {
        // Saved with an alpha channel even when every pixel is opaque, so opacity has to be found
        // in the pixels. RGBA32 has four bytes a pixel, which is why the pixels can be addressed
        // as Uint32.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 255, 0, 255));
        if (hole) static_cast<Uint32*>(s->pixels)[0] = SDL_MapRGBA(s->format, 0, 0, 0, 0);
        IMG_SavePNG(s, (assets.path() / name).c_str());
        SDL_FreeSurface(s);
    }
    const platform::sdl::PaintStats& paint(std::vector<platform::DrawItem> items) {
        // Returns the counts of this paint by reference, so read them before painting again.
        painter().paint(platform::DisplayList{std::move(items), 0});
        return painter().lastPaint();
    }
    static ImageDraw at(const char* picture, float size = 200, platform::Rgba color = {}) {
        // Centred on the canvas. Inside this fixture's tests the name hides the free function at()
        // that reads a pixel.
        return ImageDraw{picture, 0, 0, size, size, 0, color, 1};
    }

    platform::sdl::SdlLibraries libraries{0};
    testing_support::TempDir assets;
    platform::CapturedLog log;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<platform::sdl::Painter> painter_;
};

// A 4 x 4 palette PNG, green with one black pixel, whose black alone is
// transparent: SDL_image hands it over with a colour key, not an alpha channel.
const unsigned char kKeyedPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
    0x00, 0x00, 0x04, 0x00, 0x00, 0x00, 0x04, 0x08, 0x03, 0x00, 0x00, 0x00, 0x9e, 0x2f, 0x6e, 0x4c, 0x00,
    0x00, 0x00, 0x06, 0x50, 0x4c, 0x54, 0x45, 0x00, 0xff, 0x00, 0x00, 0x00, 0x00, 0x6f, 0x03, 0x7e, 0x43,
    0x00, 0x00, 0x00, 0x02, 0x74, 0x52, 0x4e, 0x53, 0xff, 0x00, 0xe5, 0xb7, 0x30, 0x4a, 0x00, 0x00, 0x00,
    0x0c, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0x60, 0x64, 0xc0, 0x00, 0x00, 0x00, 0x27, 0x00, 0x02,
    0x96, 0xf4, 0x4c, 0xc2, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

TEST_F(PainterTest, NothingUnderAnOpaquePictureCoveringTheCanvasIsDrawn) {
    picture("solid.png", 8);
    picture("holed.png", 8, true);
    assets.write("keyed.png", std::string(std::begin(kKeyedPng), std::end(kKeyedPng)));
    struct Case {
        const char* what;
        ImageDraw cover;
        int drawn;  // of the three items
    };
    // A square of 2000 covers the 1080 x 1920 canvas, while one of 1000 leaves its edges open.
    // Only an opaque, loaded and untinted-alpha cover may hide the first item: 2 drawn means it
    // was skipped, and 3 means everything was sent.
    const Case cases[] = {
        {"an opaque picture over all of it", at("solid.png", 2000), 2},
        {"a plain opaque rectangle", at("", 2000), 2},
        {"an opaque picture too small", at("solid.png", 1000), 3},
        {"a picture with a transparent pixel", at("holed.png", 2000), 3},
        {"a picture with one colour keyed transparent", at("keyed.png", 2000), 3},
        {"an opaque picture drawn translucent", at("solid.png", 2000, {1, 1, 1, 0.5f}), 3},
        {"a picture that cannot be loaded", at("missing.png", 2000), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The small rectangle on top comes after the cover and has to be drawn in every case.
        EXPECT_EQ(paint({at("solid.png"), c.cover, at("", 100)}).items, c.drawn);
    }
}

// Surfaces as SDL_image and SDL can hand them over; a palette's alpha is
// what SDL's own textures follow for a palette picture.
TEST(PictureOpacityTest, AColourKeyAnAlphaChannelOrAPalettesAlphaMakeAPictureSeeThrough) {
    struct Case {
        const char* what;
        Uint32 format;
        // A plain function pointer, which works because none of the lambdas below captures
        // anything.
        void (*change)(SDL_Surface*);
        bool opaque;
    };
    // A colour key counts even when no pixel has that colour: the RGB surface is filled with green
    // and its key 0 is black, yet it is expected to be see-through. An alpha channel alone does
    // not count, as the fully opaque RGBA case shows.
    const Case cases[] = {
        {"RGB", SDL_PIXELFORMAT_RGB24, [](SDL_Surface*) {}, true},
        {"RGB with a colour key", SDL_PIXELFORMAT_RGB24, [](SDL_Surface* s) { SDL_SetColorKey(s, SDL_TRUE, 0); },
         false},
        {"RGBA, every pixel opaque", SDL_PIXELFORMAT_RGBA32, [](SDL_Surface*) {}, true},
        {"RGBA with a clear pixel", SDL_PIXELFORMAT_RGBA32,
         [](SDL_Surface* s) { static_cast<Uint32*>(s->pixels)[5] = SDL_MapRGBA(s->format, 0, 0, 0, 0); }, false},
        {"a palette of opaque colours", SDL_PIXELFORMAT_INDEX8, [](SDL_Surface*) {}, true},
        {"a palette with a translucent colour", SDL_PIXELFORMAT_INDEX8,
         [](SDL_Surface* s) { s->format->palette->colors[3].a = 128; }, false},
        {"a palette with a colour key", SDL_PIXELFORMAT_INDEX8, [](SDL_Surface* s) { SDL_SetColorKey(s, SDL_TRUE, 3); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, SDL_BITSPERPIXEL(c.format), c.format);
        ASSERT_NE(s, nullptr);
        // Filled before the change, or the clear pixel set by one of the cases would be painted
        // over.
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 255, 0, 255));
        c.change(s);
        EXPECT_EQ(platform::sdl::everyPixelOpaque(s), c.opaque);
        SDL_FreeSurface(s);
    }
}

// The formats the game ships are decoded; SDL_image's others, whose readers
// crash (XPM) or leak (SVG) on damaged files, are refused.
TEST(PictureDecodingTest, OnlyPngAndWebPAreDecoded) {
    testing_support::TempDir dir;
    const unsigned char webp[] = {0x52, 0x49, 0x46, 0x46, 0x1a, 0x00, 0x00, 0x00, 0x57, 0x45, 0x42, 0x50,
                                  0x56, 0x50, 0x38, 0x4c, 0x0d, 0x00, 0x00, 0x00, 0x2f, 0x00, 0x00, 0x00,
                                  0x10, 0x07, 0x10, 0x11, 0x11, 0x88, 0x88, 0xfe, 0x07, 0x00};
    auto png = platform::encodeRgbPng({2, 2, std::vector<std::uint8_t>(12, 200)});
    // Its pixels are left unset, because only the format matters for a refusal.
    SDL_Surface* bmp = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 24, SDL_PIXELFORMAT_RGB24);
    SDL_SaveBMP(bmp, (dir.path() / "picture.bmp").c_str());
    SDL_FreeSurface(bmp);
    dir.write("picture.png", std::string(png.begin(), png.end()));
    dir.write("picture.webp", std::string(std::begin(webp), std::end(webp)));
    dir.write("picture.xpm",
              "/* XPM */\nstatic char *x[] = {\"4 4 2 1\", \"a c #00FF00\", \"b c None\", "
              "\"baaa\",\"aaaa\",\"aaaa\",\"aaaa\"};\n");
    dir.write("picture.svg",
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>)");
    for (auto [name, decoded] : {std::pair{"picture.png", true},
                                 {"picture.webp", true},
                                 {"picture.bmp", false},
                                 {"picture.xpm", false},
                                 {"picture.svg", false}}) {
        SCOPED_TRACE(name);
        platform::sdl::DecodedPicture picture = platform::sdl::decodePicture(dir.path() / name);
        EXPECT_EQ(picture.surface != nullptr, decoded);
        // The surface belongs to the caller and has to be freed; a refused file gives a null one
        // and this exact reason.
        if (picture.surface) SDL_FreeSurface(picture.surface);
        else EXPECT_EQ(picture.error, "it is neither a PNG nor a WebP picture");
    }
    // A file that does not exist must come back with a reason as well.
    EXPECT_NE(platform::sdl::decodePicture(dir.path() / "missing.png").error, "");
}

// A picture declaring more than 4096 pixels on a side is refused from its
// header, before SDL_image allocates for it: 46341 x 46341 crashed inside
// libpng, and 20000 x 20000 took 3.5 GB. One that fits is drawn and counted.
TEST_F(PainterTest, APictureOfMoreThan4096PixelsOnASideIsAPlaceholderNamedOnce) {
    // The largest side allowed and the first one beyond it. One pixel of height keeps the pictures
    // tiny, so it is the side and not the amount of memory that decides.
    for (int width : {4096, 4097}) {
        RgbImage strip{width, 1, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * 3, 200)};
        auto png = platform::encodeRgbPng(strip);
        assets.write(std::to_string(width) + ".png", std::string(png.begin(), png.end()));
    }
    paint({at("4096.png"), at("4097.png")});
    // A second paint of the same list, to show that the refusal is not reported again.
    paint({at("4096.png"), at("4097.png")});
    // The file stores three bytes a pixel, but the count uses four: 4096 * 1 * 4 = 16384. The
    // refused picture adds nothing.
    EXPECT_EQ(painter().pictureBytes(), 4096u * 4) << "the one that fits, counted as decoded";
    std::vector<std::string> reports;
    for (auto& line : log.lines())
        if (line.text.find(".png") != std::string::npos) reports.push_back(line.text);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0],
              "The picture 4097.png cannot be loaded (it is 4097 x 1 pixels, more than 4096 on a side); a placeholder "
              "stands in.");
}

TEST_F(PainterTest, EachTextIsOneCallWhateverItsLetters) {
    auto file = platform::sdl::findGameFont(platform::Language::English);
    if (!file) GTEST_SKIP() << "no font installed";
    platform::sdl::Font font(*file);
    // The budget is spelled out only to reach the font, and the call comes before paint(), which
    // would otherwise create a painter without one.
    painter(platform::sdl::Painter::kDefaultPictureBudget, &font);
    auto mesh = std::make_shared<platform::TextMesh>();
    float x = -400;
    for (char32_t c : std::u32string(U"Hello world")) {
        // Fixed cells of 60 by 100, whatever the letter, since only the number of quads and calls
        // is looked at.
        for (auto [vx, vy] : {std::pair{x, 50.0f}, {x + 60, 50.0f}, {x + 60, -50.0f}, {x, -50.0f}})
            mesh->push_back({vx, vy, 255, 255, 255, 255, c});
        x += 60;
    }
    const auto& stats = paint({platform::TextDraw{mesh, 0, 0, 80}, platform::TextDraw{mesh, 0, 300, 80}});
    // "Hello world" has eleven characters, ten of them visible, and both items share the mesh: 2 *
    // 10 = 20.
    EXPECT_EQ(stats.letters, 20);  // the space draws nothing
    EXPECT_EQ(stats.calls, 2);
}

// Pictures of 4, 8 and 2 pixels a side hold 64, 256 and 16 bytes.
TEST_F(PainterTest, PicturesBeyondTheBudgetGoLeastRecentlyDrawnFirstButNeverWhileShown) {
    picture("a.png", 4);
    picture("b.png", 8);
    picture("c.png", 2);
    // Room for a and b apart but not together: 64 + 256 = 320 is over 300.
    painter(300);
    paint({at("a.png")});
    EXPECT_EQ(painter().pictureBytes(), 64u);
    paint({at("b.png")});
    EXPECT_EQ(painter().pictureBytes(), 256u) << "a went to make room";
    // 256 + 16 = 272 still fits, so nothing has to go.
    paint({at("c.png")});
    EXPECT_EQ(painter().pictureBytes(), 272u);
    // Loading a again would make 64 + 272 = 336. Dropping b, drawn before c, leaves 64 + 16 = 80.
    paint({at("a.png")});
    EXPECT_EQ(painter().pictureBytes(), 80u) << "b, drawn longest ago, went";
    // The three need 336 bytes, more than the budget, but a picture in the list being painted may
    // not be dropped, so the budget gives way.
    paint({at("a.png"), at("b.png"), at("c.png")});
    EXPECT_EQ(painter().pictureBytes(), 336u) << "all three show";
}

TEST_F(PainterTest, PicturesAskedForAheadAreLoadedWithoutADrawAndKeptBeyondTheBudget) {
    picture("a.png", 4);
    picture("b.png", 8);
    // The budget of 100 is below b's 256 bytes on purpose: being asked for ahead has to protect
    // it.
    painter(100).preload({"b.png", "missing.png"});
    // Polls for up to 200 * 10 ms, about two seconds, instead of trusting one fixed delay.
    // settle() takes in what has finished loading without painting anything. Only b.png can raise
    // the count, since missing.png has no bytes to add.
    for (int i = 0; i < 200 && painter().pictureBytes() == 0; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        painter().settle();
    }
    EXPECT_EQ(painter().pictureBytes(), 256u);
    paint({at("a.png"), at("missing.png")});
    // a's 64 bytes join b's 256. Neither is dropped: a is being drawn, and b is still on the list
    // asked for ahead.
    EXPECT_EQ(painter().pictureBytes(), 320u);
    // An empty list replaces the old one and so ends b's protection; the next paint brings the
    // total back within the budget.
    painter().preload({});
    paint({at("a.png")});
    EXPECT_EQ(painter().pictureBytes(), 64u);
    std::size_t reports = 0;
    for (auto& line : log.lines()) reports += line.text.find("missing.png") != std::string::npos;
    // The missing picture was asked for ahead and then drawn, and both together may produce only
    // one report.
    EXPECT_EQ(reports, 1u);
}

// A reload in place: what changed on disk is loaded again, the rest stays.
TEST_F(PainterTest, OnlyPicturesWhoseFilesChangedAreLoadedAgain) {
    picture("a.png", 4);
    picture("b.png", 8);
    paint({at("a.png"), at("b.png"), at("missing.png")});
    // 64 + 256, with nothing counted for the missing picture, whose failure the painter has now
    // seen.
    ASSERT_EQ(painter().pictureBytes(), 320u);
    picture("b.png", 2);
    picture("missing.png", 2);
    auto later = std::filesystem::file_time_type::clock::now() + std::chrono::seconds(5);
    // Moves b's time well past the one first loaded, because both versions may be written within
    // the same tick of the file clock. The missing picture needs no such help: it did not exist
    // before.
    std::filesystem::last_write_time(assets.path() / "b.png", later);
    painter().forgetChanged();
    // Only the old b was dropped, and nothing is loaded again until the next paint.
    EXPECT_EQ(painter().pictureBytes(), 64u) << "a stays";
    paint({at("a.png"), at("b.png"), at("missing.png")});
    // 64 for a, 16 for the new b and 16 for the picture that was missing.
    EXPECT_EQ(painter().pictureBytes(), 96u) << "b is its new size and the missing picture is there";
}

}  // namespace
