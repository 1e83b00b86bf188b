#pragma once

#include <string_view>
#include <vector>

#include "platform/display.h"
#include "platform/sim/overlay_drawing.h"

namespace platform::sim {

// What the simulated networks' ads look like. By default they are the game's
// own ads, shown where a phone would show a network's: a banner and a
// full-screen interstitial for each of the game's pages, follow us and the
// hint video, taking turns. Each is marked "Ad", and a full-screen one has a
// round close button in its top right corner, as a network's have. The
// pictures are drawn by the build (tools/art/house_ads.py).

// Where a house interstitial's close button takes its tap: wider than the
// button drawn, as on a phone.
inline constexpr Box kHouseAdClose{430, 840, 240, 240};

// What a banner shows in that box; `turn` picks the page.
std::vector<DrawItem> houseBanner(const Box& box, int turn);
// A full-screen ad with its mark and its close button.
std::vector<DrawItem> houseInterstitial(int turn);

// The plain labelled test ads of --ads test, which name the edge or the ad unit.
std::vector<DrawItem> testBanner(const Box& box, std::string_view edge);
std::vector<DrawItem> testInterstitial(std::string_view title, std::string_view unit, const Box& close, Rgba cover);

}  // namespace platform::sim
