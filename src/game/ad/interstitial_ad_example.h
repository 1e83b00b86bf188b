#pragma once

#include <string>

#include "engine/component.h"
#include "platform/platform.h"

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

    // The load and show listeners, told on the main thread in whichever scene
    // is open by then: they only write the log.
    static void OnAdLoaded(const platform::Services& services, const std::string& placementId);
    static void OnAdFailedToLoad(const platform::Services& services, const std::string& placementId,
                                 platform::SecondAdsLoadError error, const std::string& message);
    static void OnShowFailure(const platform::Services& services, const std::string& placementId,
                              platform::SecondAdsShowError error, const std::string& message);
    static void OnShowStart(const platform::Services& services, const std::string& placementId);
    static void OnShowClick(const platform::Services& services, const std::string& placementId);
    static void OnShowComplete(const platform::Services& services, const std::string& placementId,
                               platform::SecondAdsShowCompletionState state);

protected:
    void awake() override;

private:
    void startLoad();
};

}  // namespace game
