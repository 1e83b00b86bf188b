/*
 * Shares a picture of the game. GoShare slides the menu out and schedules SSS, which starts a
 * routine that waits for the end of the frame, copies the screen, writes it as a PNG and opens the
 * share sheet with the file and the link. A failed write is logged and ends the routine before the
 * sheet opens.
 */
#include "game/network/share.h"

#include <algorithm>
#include <cstring>

#include "engine/registry.h"
#include "engine/world.h"
#include "game/ad/main_thread.h"

namespace game {

namespace {

// The rectangle (0, 0, width, height) of the drawn screen as a 24-bit RGB image.
platform::RgbImage copyScreen(platform::Screen& screen, int width, int height) {
    platform::RgbImage image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 3)};
    platform::RgbImage drawn = screen.capture();
    // Only the overlap of the two sizes is copied: with 100 rows asked for and 90 captured, the
    // last 10 stay zero, which is black.
    int rows = std::min(height, drawn.height);
    auto rowBytes = static_cast<std::size_t>(std::min(width, drawn.width)) * 3;
    for (int y = 0; y < rows; ++y)
        std::memcpy(image.pixels.data() + static_cast<std::size_t>(y) * width * 3,
                    drawn.pixels.data() + static_cast<std::size_t>(y) * drawn.width * 3, rowBytes);
    return image;
}

}  // namespace

KELO_REGISTER(Share) {
    KELO_FIELD(Menuwindow);
    KELO_FIELD(storeLink);
    KELO_OP(GoShare);
    KELO_CALLBACK(SSS);
}

void Share::GoShare() {
    world().tweens().moveLocal(*Menuwindow, {3000, 0, 0}, 0.8f);
    // The slide takes 0.8 s and the capture waits 1 s, so the menu has left the picture by then.
    invoke("SSS", 1);
}

void Share::SSS() { startRoutine(TakeSSAndShare()); }

engine::Routine Share::TakeSSAndShare() {
    co_await engine::WaitForEndOfFrame{};
    platform::Screen& screen = sdk(services().screen, "screen capture");
    platform::RgbImage image = copyScreen(screen, screen.pixelWidth(), screen.pixelHeight());
    std::filesystem::path file = services().device->cacheFolder() / "shared img.png";
    // The sheet would offer a missing or stale picture, so a failed write stops the share here.
    if (!screen.writeFile(file, screen.encodePng(image))) {
        services().log->error("The screenshot cannot be written to " + file.string() + ".");
        co_return;
    }
    const std::string subject = "Share";
    world().trace("share", file.string() + " " + subject + " " + storeLink);
    sdk(services().shareSheet, "share sheet").open({file, "", subject, storeLink});
}

}  // namespace game
