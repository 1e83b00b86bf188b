#pragma once

#include <string>

#include "engine/component.h"
#include "platform/second_ads.h"

namespace game {

// One interstitial placement of the second network: loaded at creation,
// shown by ShowAd, which marks flag 150 and loads the next one at once.
class InterstitialAdExample : public engine::Component {
    KELO_COMPONENT(InterstitialAdExample)

    std::string _androidAdUnitId = "Interstitial_Android";
    std::string _iOsAdUnitId = "Interstitial_iOS";

private:
    std::string _adUnitId;

public:
    void LoadAd();
    void ShowAd();

    // The load and show listeners, told on the main thread.
    void OnAdLoaded(const std::string& placementId);
    void OnAdFailedToLoad(const std::string& placementId, platform::SecondAdsLoadError error,
                          const std::string& message);
    void OnShowFailure(const std::string& placementId, platform::SecondAdsShowError error,
                       const std::string& message);
    void OnShowStart(const std::string& placementId);
    void OnShowClick(const std::string& placementId);
    void OnShowComplete(const std::string& placementId, platform::SecondAdsShowCompletionState state);

protected:
    void awake() override;

private:
    void startLoad();
};

}  // namespace game
