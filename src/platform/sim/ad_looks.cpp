/*
 * Builds the draw items of the simulated ads. Each function fills a local DisplayList through the
 * overlay drawing helpers and hands back its items, keeping no state between calls. The order of
 * adding matters: the backdrop goes in first, then the mark, labels or close button that lie on
 * it.
 */
#include "platform/sim/ad_looks.h"

#include <string>

namespace platform::sim {

namespace {

const Rgba kMark{0.79f, 0.63f, 0.25f, 1};  // the brass of the game's frames
const Rgba kMarkInk{0.16f, 0.11f, 0.06f, 1};
const Rgba kWhole{};

const char* const kBanners[] = {"pictures/ad_banner_follow.png", "pictures/ad_banner_hint.png"};
const char* const kInterstitials[] = {"pictures/ad_interstitial_follow.png", "pictures/ad_interstitial_hint.png"};

// The "Ad" mark, its top left corner at (left, top).
void addMark(DisplayList& list, float left, float top, float height) {
    // A Box is placed by its centre, so half the size is added to left and taken from top. With
    // left 100, top 200 and height 40 the mark is 64 by 40 around (132, 180), and its text size is
    // 24.
    Box mark{left + height * 0.8f, top - height / 2, height * 1.6f, height};
    addBox(list, mark, kMark);
    addLabel(list, "Ad", mark.x, mark.y, static_cast<int>(height * 0.62f), kMarkInk);
}

}  // namespace

std::vector<DrawItem> houseBanner(const Box& box, int turn) {
    DisplayList list;
    // Even turns take the first picture and odd turns the second. The turn must not be negative,
    // since -1 % 2 is -1 in C++ and would index before the array.
    addBox(list, box, kWhole, kBanners[turn % 2]);
    addMark(list, box.x - box.width / 2 + 8, box.y + box.height / 2 - 8, 40);
    return std::move(list.items);
}

std::vector<DrawItem> houseInterstitial(int turn) {
    DisplayList list;
    addBox(list, {0, 0, kCanvasWidth, kCanvasHeight}, kWhole, kInterstitials[turn % 2]);
    addMark(list, -kCanvasWidth / 2 + 30, kCanvasHeight / 2 - 40, 56);
    // The picture spans 420 to 520 across and 830 to 930 up, well inside the tap area of
    // kHouseAdClose.
    addBox(list, {470, 880, 100, 100}, kWhole, "pictures/ad_close.png");
    return std::move(list.items);
}

std::vector<DrawItem> testBanner(const Box& box, std::string_view edge) {
    DisplayList list;
    addBox(list, box, {0.95f, 0.85f, 0.35f, 1});
    addLabel(list, "Test banner (" + std::string(edge) + ")", box.x, box.y, 44, {0.1f, 0.1f, 0.1f, 1});
    return std::move(list.items);
}

std::vector<DrawItem> testInterstitial(std::string_view title, std::string_view unit, const Box& close, Rgba cover) {
    DisplayList list;
    addBox(list, {0, 0, kCanvasWidth, kCanvasHeight}, cover);
    addLabel(list, title, 0, 120, 72);
    addLabel(list, unit, 0, -20, 32);
    addButton(list, close, "Close", {0.35f, 0.55f, 0.85f, 1});
    return std::move(list.items);
}

}  // namespace platform::sim
