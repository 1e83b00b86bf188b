#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ads.h"
#include "platform/display.h"
#include "platform/sim/ad_looks.h"
#include "platform/sim/overlay_drawing.h"
#include "platform/sim/sim_network.h"

namespace platform::sim {

class SimAds;

class SimInterstitial final : public InterstitialAd {
public:
    SimInterstitial(SimAds& network, std::string adUnitId, int serial)
        : network_(network), adUnitId_(std::move(adUnitId)), serial_(serial) {}
    bool canShowAd() const override { return showable_ && !destroyed_; }
    void show() override;
    void destroy() override;
    std::string responseInfo() const override { return "simulated network, test ad for " + adUnitId_; }
    const std::string& adUnitId() const { return adUnitId_; }

private:
    SimAds& network_;
    std::string adUnitId_;
    int serial_;
    bool showable_ = true;
    bool destroyed_ = false;
};

class SimBanner final : public BannerView, public std::enable_shared_from_this<SimBanner> {
public:
    // `turn` picks which of the game's pages a house banner shows.
    SimBanner(SimNetwork& network, std::string adUnitId, AdSize size, AdPosition position, int turn);
    void loadAd(const AdRequest&) override;
    void show() override;
    void hide() override;
    void destroy() override;
    // Drawn once filled, while neither hidden nor destroyed.
    bool visible() const { return filled_ && shown_ && !destroyed_; }
    Box box() const;
    std::string edge() const { return position_ == AdPosition::Top ? "top" : "bottom"; }
    // Made once: a banner stays where it is.
    const std::vector<DrawItem>& items();

private:
    SimNetwork& network_;
    std::string adUnitId_;
    AdSize size_;
    AdPosition position_;
    int turn_;
    bool filled_ = false, shown_ = true, destroyed_ = false;
    std::vector<DrawItem> items_;
};

// The main ad network on the desktop: interstitials over the whole screen,
// closed with a button, and banners at the top and bottom edges.
class SimAds final : public Ads, public Overlay {
public:
    explicit SimAds(SimNetwork& network) : network_(network) {}

    void setiOSAppPauseOnBackground(bool pause) override;
    void initialize(std::function<void(const InitializationStatus&)> done) override;
    void loadInterstitial(const std::string& adUnitId, const AdRequest&, InterstitialLoadCallback done) override;
    AdSize currentOrientationAnchoredAdaptiveBannerAdSize(int width) override { return {width, 50}; }
    std::shared_ptr<BannerView> createBanner(const std::string& adUnitId, AdSize size, AdPosition position) override;

    void draw(DisplayList& list) override;
    bool tap(float x, float y) override;
    bool covers(float x, float y) const override;

    bool showingInterstitial() const { return showing_ != 0; }
    // Both looks' close buttons take a tap at (380, 820), where the walk-throughs close the opening ad.
    Box closeButton() const;

private:
    friend class SimInterstitial;
    SimNetwork& network_;
    int showing_ = 0;  // serial of the interstitial on screen; 0 for none
    int lastSerial_ = 0;
    int bannersMade_ = 0;
    std::string showingUnit_;
    std::vector<DrawItem> showingItems_;
    std::vector<std::weak_ptr<SimBanner>> banners_;
};

// The network's error for each way a simulated load can fail.
LoadAdError loadErrorFor(const std::string& failure);

}  // namespace platform::sim
