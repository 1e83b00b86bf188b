/*
 * Simulates an ad network whose loads succeed or fail as SimNetwork decides and whose answers
 * arrive later through its queue. Showing an interstitial copies its serial, unit and draw items
 * into SimAds, which from then on draws it and handles its taps without needing the ad object.
 * Banners belong to whoever created them; SimAds holds weak references and skips those that are
 * gone. A banner appears only after a load has filled it.
 */
#include "platform/sim/sim_ads.h"

#include <algorithm>

#include "platform/sim/overlay_drawing.h"

namespace platform::sim {

namespace {

// This gives 3 canvas units per dp, so a banner 50 dp high is 150 units high.
constexpr float kUnitsPerDp = kCanvasWidth / 360;  // a phone 360 dp wide fills the canvas
const Rgba kAdColor{0.16f, 0.18f, 0.24f, 1};

}  // namespace

// An unrecognised failure name also ends up as "No fill.".
LoadAdError loadErrorFor(const std::string& failure) {
    if (failure == "network") return {2, "Network error."};
    if (failure == "internal") return {0, "Internal error."};
    if (failure == "invalid") return {1, "Invalid request."};
    return {3, "No fill."};
}

void SimInterstitial::show() {
    if (!canShowAd()) {
        network_.network_.trace("show interstitial " + adUnitId_ + " refused");
        return;
    }
    // An ad can be shown once; a second show() is refused and a new ad has to be loaded.
    showable_ = false;
    network_.showing_ = serial_;
    network_.showingUnit_ = adUnitId_;
    // Serials start at 1, so the first house interstitial uses the second picture.
    network_.showingItems_ = network_.network_.settings().testLook
                                 ? testInterstitial("Test interstitial", adUnitId_, network_.closeButton(), kAdColor)
                                 : houseInterstitial(serial_);
    network_.network_.trace("show interstitial " + adUnitId_);
}

void SimInterstitial::destroy() {
    destroyed_ = true;
    // Only the ad on screen is taken down. Destroying an older ad leaves a newer one showing,
    // because the serials differ.
    if (network_.showing_ == serial_) network_.showing_ = 0;
    network_.network_.trace("destroy interstitial " + adUnitId_);
}

SimBanner::SimBanner(SimNetwork& network, std::string adUnitId, AdSize size, AdPosition position, int turn)
    : network_(network), adUnitId_(std::move(adUnitId)), size_(size), position_(position), turn_(turn) {}

const std::vector<DrawItem>& SimBanner::items() {
    if (items_.empty()) items_ = network_.settings().testLook ? testBanner(box(), edge()) : houseBanner(box(), turn_);
    return items_;
}

void SimBanner::loadAd(const AdRequest&) {
    network_.trace("banner " + edge() + " load");
    // The outcome is drawn at the time of the request, so it follows the order of the load calls
    // and not that of the answers.
    auto outcome = network_.drawLoadOutcome();
    // A waiting answer must not keep the banner alive. weak_from_this() works only if a shared_ptr
    // owns the banner, as createBanner() ensures.
    std::weak_ptr<SimBanner> self = weak_from_this();
    network_.later([self, outcome] {
        auto banner = self.lock();
        if (!banner || banner->destroyed_) return;
        // A failure leaves filled_ alone, so a banner filled by an earlier load stays visible.
        if (outcome) {
            banner->network_.trace("banner " + banner->edge() + " failed " + loadErrorFor(*outcome).text());
            return;
        }
        banner->filled_ = true;
        banner->network_.trace("banner " + banner->edge() + " loaded");
    });
}

void SimBanner::show() {
    shown_ = true;
    network_.trace("banner " + edge() + " show");
}

void SimBanner::hide() {
    shown_ = false;
    network_.trace("banner " + edge() + " hide");
}

void SimBanner::destroy() {
    destroyed_ = true;
    network_.trace("banner " + edge() + " destroy");
}

// Works out the banner's place from its size in dp and its edge. A full-width banner 50 dp high is
// 1080 by 150 units; at the top its centre is at y = 960 - 75 = 885, at the bottom at -885.
Box SimBanner::box() const {
    float height = static_cast<float>(size_.height) * kUnitsPerDp;
    float width = size_.width == AdSize::FullWidth ? kCanvasWidth : static_cast<float>(size_.width) * kUnitsPerDp;
    float y = position_ == AdPosition::Top ? kCanvasHeight / 2 - height / 2 : -kCanvasHeight / 2 + height / 2;
    return {0, y, width, height};
}

void SimAds::setiOSAppPauseOnBackground(bool pause) {
    network_.trace(std::string("ios pause on background ") + (pause ? "on" : "off"));
}

void SimAds::initialize(std::function<void(const InitializationStatus&)> done) {
    network_.trace("initialize");
    InitializationStatus status;
    status.adapterStatusMap.push_back({"SimulatedNetwork", {AdapterState::Ready, "Ready."}});
    // Any configured failure marks the mediation adapter as not ready, yet initialization still
    // completes and calls done.
    bool mediationUp = network_.settings().fail.empty();
    status.adapterStatusMap.push_back(
        {"SimulatedMediation", {mediationUp ? AdapterState::Ready : AdapterState::NotReady, "Simulated outage."}});
    network_.later([done, status] { done(status); });
}

void SimAds::loadInterstitial(const std::string& adUnitId, const AdRequest&, InterstitialLoadCallback done) {
    network_.trace("load interstitial " + adUnitId);
    auto outcome = network_.drawLoadOutcome();
    // The task uses this object when it runs, so SimAds must still exist when the network delivers
    // the answer.
    network_.later([this, adUnitId, outcome, done] {
        if (outcome) {
            LoadAdError error = loadErrorFor(*outcome);
            network_.trace("failed interstitial " + adUnitId + " " + error.text());
            done(nullptr, error);
            return;
        }
        network_.trace("loaded interstitial " + adUnitId);
        // The serial is raised before use, which keeps 0 free to mean that nothing is showing.
        // Failed loads use up no serial.
        done(std::make_shared<SimInterstitial>(*this, adUnitId, ++lastSerial_), std::nullopt);
    });
}

std::shared_ptr<BannerView> SimAds::createBanner(const std::string& adUnitId, AdSize size, AdPosition position) {
    // Turns count from 0 over all banners made, so house banners alternate between the two
    // pictures whatever their edge.
    auto banner = std::make_shared<SimBanner>(network_, adUnitId, size, position, bannersMade_++);
    // Clearing out expired entries here keeps the list from growing as banners come and go.
    std::erase_if(banners_, [](const auto& b) { return b.expired(); });
    banners_.push_back(banner);
    network_.trace("banner " + banner->edge() + " create " + adUnitId);
    return banner;
}

// Banners go in first so that a showing interstitial covers them.
void SimAds::draw(DisplayList& list) {
    for (auto& weak : banners_)
        if (auto banner = weak.lock(); banner && banner->visible())
            list.items.insert(list.items.end(), banner->items().begin(), banner->items().end());
    if (showing_) list.items.insert(list.items.end(), showingItems_.begin(), showingItems_.end());
}

Box SimAds::closeButton() const { return network_.settings().testLook ? Box{380, 820, 240, 120} : kHouseAdClose; }

// A showing interstitial takes every tap; a banner takes the taps on it.
bool SimAds::covers(float x, float y) const {
    if (showing_) return true;
    return std::any_of(banners_.begin(), banners_.end(), [&](const auto& weak) {
        auto banner = weak.lock();
        return banner && banner->visible() && banner->box().contains(x, y);
    });
}

// Returns whether the tap was used up. An interstitial takes it even outside the close button,
// where it counts as a click and leaves the ad open.
bool SimAds::tap(float x, float y) {
    if (showing_) {
        if (closeButton().contains(x, y)) {
            network_.trace("close interstitial " + showingUnit_);
            // Clearing the serial is enough to close the ad: drawing and tap handling both test
            // it, and the old items stay unused until the next show.
            showing_ = 0;
        } else {
            network_.trace("click interstitial " + showingUnit_);
        }
        return true;
    }
    // Where visible banners overlap, the one created first gets the tap.
    for (auto& weak : banners_)
        if (auto banner = weak.lock(); banner && banner->visible() && banner->box().contains(x, y)) {
            network_.trace("banner " + banner->edge() + " click");
            return true;
        }
    return false;
}

}  // namespace platform::sim
