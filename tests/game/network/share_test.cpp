/*
 * Runs the share button's operation on a small scene written to a temporary folder, and watches
 * what reaches the screen, the file and the share sheet. One fake stands in as both screen and
 * renderer, so a capture can be placed against the draw and present calls of its frame. The tests
 * start a share, advance the world's clock frame by frame, then compare the stored picture with
 * the one expected for that capture number. A last test repeats the share in the shipped room
 * through real taps.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/registry.h"
#include "game/network/share.h"
#include "platform/files.h"
#include "platform/png.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace {

using testing_support::TempDir;

// A screen that is also the renderer, so it knows whether the frame it is
// asked to capture has been drawn and not yet presented. Each capture is a
// 2 x 1 picture whose red channel counts the captures.
class FrameScreen final : public platform::Screen, public platform::Renderer {
public:
    void draw(const platform::DisplayList& list) override {
        drawn = true;
        lastDrawn = list;
    }
    // Clearing the flag here is what lets capture() tell a drawn, unpresented frame from one
    // already handed over.
    void present() override { drawn = false; }
    int pixelWidth() const override { return 2; }
    int pixelHeight() const override { return 1; }
    // The count goes up before the shade is taken, so the first picture has red 1 and the second
    // red 2. The six bytes are two pixels of three channels. The drawn flag is stored rather than
    // checked here, so that the test can report on it.
    platform::RgbImage capture() override {
        ++captures;
        capturedDrawnFrame.push_back(drawn);
        auto shade = static_cast<std::uint8_t>(captures);
        return {2, 1, {shade, 0, 0, shade, 0, 0}};
    }
    std::vector<std::uint8_t> encodePng(const platform::RgbImage& image) override {
        return platform::encodeRgbPng(image);
    }
    // With failWrites set the && stops before the platform call, so the caller gets false and the
    // disk is left untouched.
    bool writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) override {
        return !failWrites && platform::writeFileAtomically(path, bytes);
    }

    bool drawn = false;
    bool failWrites = false;
    int captures = 0;
    std::vector<bool> capturedDrawnFrame;
    platform::DisplayList lastDrawn;
};

// The in-room menu with its share button, on a world drawn to a FrameScreen.
class ShareTest : public ::testing::Test {
protected:
    // The fake screen is put into the services before the World is built, because the World
    // receives them in its constructor. The cache folder is made here since one test opens a file
    // in it directly, and an ofstream does not create folders.
    void SetUp() override {
        scenes.write("menu.json", R"({"objects": [{"name": "Canvas", "children": [
            {"name": "Menu", "size": [1080, 1920], "children": [
                {"name": "Share", "size": [200, 200], "components": [
                    {"type": "Image"},
                    {"type": "Button", "onClick": ["Canvas/Menu/Share/Share.GoShare"]},
                    {"type": "Share", "Menuwindow": "Canvas/Menu", "storeLink": "https://example.com/store"}]}]}]}]})");
        std::filesystem::create_directories(data.path() / "cache");
        platform.device.data = data.path();
        platform::Services services = platform.services();
        services.screen = &screen;
        services.renderer = &screen;
        library = std::make_unique<engine::SceneLibrary>(scenes.path());
        world = std::make_unique<engine::World>(services, library.get());
        trace.world = world.get();
        world->loadScene("menu");
        world->frame(0);
    }
    // Advances in whole frames, so it may run past the asked time by part of a frame. The 1e-9
    // keeps rounding in the summed times from adding one frame too many.
    void runFor(double seconds) {
        double end = world->preciseTime() + seconds;
        while (world->preciseTime() < end - 1e-9) world->frame(testing_support::kFrame);
    }
    // Looks the operation up by name and runs it on the component, without going through the
    // Button. Both lookups are dereferenced, so the scene must hold a Share.
    void goShare() {
        auto& share = *world->findComponent<game::Share>();
        world->run(share, *share.type().operation("GoShare"));
    }
    std::filesystem::path file() const { return data.path() / "cache" / "shared img.png"; }
    // A missing file gives an empty vector, which then fails the comparison with a PNG.
    std::vector<std::uint8_t> fileBytes() const {
        std::ifstream in(file(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static std::vector<std::uint8_t> pngOfCapture(int n) {
        auto shade = static_cast<std::uint8_t>(n);
        return platform::encodeRgbPng({2, 1, {shade, 0, 0, shade, 0, 0}});
    }

    // Members are destroyed in reverse order: the world goes before the library, screen, platform
    // and trace it was given pointers to, and the folders go last.
    TempDir scenes, data;
    testing_support::RecordingTrace trace;
    platform::HeadlessPlatform platform{&trace};
    FrameScreen screen;
    std::unique_ptr<engine::SceneLibrary> library;
    std::unique_ptr<engine::World> world;
};

TEST_F(ShareTest, SlidesTheMenuAwayThenASecondLaterSharesTheDrawnFrameWithSubjectAndLink) {
    double tapped = world->preciseTime();
    goShare();
    EXPECT_EQ(trace.kinds("tween"), (std::vector<std::string>{"Canvas/Menu 3000 0 0 0.8"}));
    // The two runs straddle the one-second wait: nothing is captured by 0.98 s, and the picture is
    // there by about 1.03 s.
    runFor(0.98);
    EXPECT_EQ(screen.captures, 0);
    runFor(0.05);

    ASSERT_EQ(screen.captures, 1);
    EXPECT_TRUE(screen.capturedDrawnFrame[0]) << "captured before the frame was drawn, or after it was presented";
    EXPECT_NEAR(trace.timeOf("share", file().string() + " Share https://example.com/store") - tapped, 1.0, 1.5 / 60);
    ASSERT_EQ(platform.shareSheet.requests.size(), 1u);
    const auto& request = platform.shareSheet.requests[0];
    EXPECT_EQ(request.file, file());
    EXPECT_EQ(request.mimeType, "");
    EXPECT_EQ(request.subject, "Share");
    EXPECT_EQ(request.text, "https://example.com/store");
    EXPECT_EQ(fileBytes(), pngOfCapture(1));
    EXPECT_FLOAT_EQ(world->findPath("Canvas/Menu")->localPosition().x, 3000);  // the menu stays away
}

TEST_F(ShareTest, TwoTapsWithinASecondShareTwiceAndTheSecondFileReplacesTheFirst) {
    // The temporary stream closes at the end of this statement, so the old content is on disk
    // before the share replaces it.
    std::ofstream(file()) << "an older picture";
    goShare();
    runFor(0.5);
    goShare();
    // The taps come at 0 and 0.5 s, so their captures are due at 1.0 and 1.5 s. This run stops
    // near 1.05 s, between the two, and the next near 1.55 s, after both.
    runFor(0.55);
    EXPECT_EQ(screen.captures, 1);
    EXPECT_EQ(fileBytes(), pngOfCapture(1));
    runFor(0.5);
    EXPECT_EQ(screen.captures, 2);
    EXPECT_EQ(platform.shareSheet.requests.size(), 2u);
    EXPECT_EQ(fileBytes(), pngOfCapture(2));
}

TEST_F(ShareTest, AFailedWriteLogsOneErrorAndOpensNoSheet) {
    screen.failWrites = true;
    goShare();
    runFor(1.1);
    EXPECT_TRUE(platform.shareSheet.requests.empty());
    EXPECT_EQ(trace.kinds("share").size(), 0u);
    ASSERT_EQ(platform.log.lines().size(), 1u);
    EXPECT_TRUE(platform.log.lines()[0].error);
    EXPECT_EQ(platform.log.lines()[0].text, "The screenshot cannot be written to " + file().string() + ".");
}

TEST_F(ShareTest, NoCaptureOnceTheSceneIsGoneDuringTheWait) {
    goShare();
    runFor(0.5);
    // Canvas is the root that holds the Share component, so it disappears halfway through the
    // wait. The run that follows goes to about 1.5 s, well past the moment the capture was due.
    world->destroy(*world->findPath("Canvas"));
    runFor(1);
    EXPECT_EQ(screen.captures, 0);
    EXPECT_TRUE(platform.shareSheet.requests.empty());
}

// The shipped room: the menu's share button is bound to the share of the menu,
// and unlike closing the menu it leaves the saved notice as it was.
TEST(ShareInTheRoomTest, TheMenuShareButtonSharesAScreenshotAndKeepsTheSavedNotice) {
    TempDir data;
    std::filesystem::create_directories(data.path() / "cache");
    testing_support::TestGame game;
    game.platform.device.data = data.path();
    game.world->loadScene("keloroom1");
    game.frame();
    game.tap("Canvas/Menu/Save");
    // The notice has to be showing before the share, or the later check that it is still there
    // would prove nothing.
    ASSERT_TRUE(game.object("Canvas/Menu/Saved").activeSelf());
    game.tap("Canvas/Menu/Share");
    game.runFor(1.1);
    EXPECT_TRUE(game.object("Canvas/Menu/Saved").activeSelf());
    ASSERT_EQ(game.platform.shareSheet.requests.size(), 1u);
    EXPECT_EQ(game.platform.shareSheet.requests[0].file, data.path() / "cache" / "shared img.png");
    // The first 24 characters are the target, position and duration; whatever follows them in the
    // trace is left out of the comparison.
    EXPECT_EQ(game.trace.kinds("tween").front().substr(0, 24), "Canvas/Menu 3000 0 0 0.8");
}

}  // namespace
