#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/second_ads.h"
#include "platform/sim/ad_looks.h"
#include "platform/sim/overlay_drawing.h"
#include "platform/sim/sim_network.h"

namespace platform::sim {

// The second ad network on the desktop: start-up, placements that load
// after the latency, and a full-screen ad that reports its start, its
// clicks and its completion to the show listener.
class SimSecondAds final : public SecondAds, public Overlay {
public:
    explicit SimSecondAds(SimNetwork& network) : network_(network) {}

    void initialize(const std::string& gameId, bool testMode, SecondAdsInitializationListener listener) override;
    void load(const std::string& placementId, SecondAdsLoadListener listener) override;
    void show(const std::string& placementId, SecondAdsShowListener listener) override;

    void draw(DisplayList& list) override;
    bool tap(float x, float y) override;
    bool covers(float x, float y) const override;

    bool showing() const { return !showing_.empty(); }
    Box closeButton() const;

private:
    void refuse(const SecondAdsShowListener& listener, const std::string& placementId, SecondAdsShowError error,
                const std::string& message);

    SimNetwork& network_;
    bool initialized_ = false;
    std::set<std::string> loaded_;
    std::string showing_;
    std::vector<DrawItem> showingItems_;
    int shows_ = 0;
    SecondAdsShowListener showListener_;
};

}  // namespace platform::sim
