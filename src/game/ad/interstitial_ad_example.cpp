#include "game/ad/interstitial_ad_example.h"

#include "engine/registry.h"
#include "game/ad/main_thread.h"
#include "game/ad/second_network.h"
#include "game/flags.h"

namespace game {

KELO_REGISTER(InterstitialAdExample) {
    KELO_FIELD(_androidAdUnitId);
    KELO_FIELD(_iOsAdUnitId);
    KELO_OP(LoadAd);
    KELO_OP(ShowAd);
}

void InterstitialAdExample::awake() {
    _adUnitId = runsOnIOS(services()) ? _iOsAdUnitId : _androidAdUnitId;
    startLoad();
}

void InterstitialAdExample::startLoad() {
    auto* queue = services().mainThread;
    sdk(services().secondAds, "second ads SDK").load(_adUnitId, {onMainThread(queue, *this, &InterstitialAdExample::OnAdLoaded),
                                           onMainThread(queue, *this, &InterstitialAdExample::OnAdFailedToLoad)});
}

void InterstitialAdExample::LoadAd() {
    services().log->info("Loading Ad: " + _adUnitId);
    startLoad();
}

// No readiness check: an ad not loaded yet is the SDK's to refuse, through the listener.
void InterstitialAdExample::ShowAd() {
    services().log->info("Showing Ad: " + _adUnitId);
    flag::set(flag::kSecondNetworkAdAsked, true);
    auto* queue = services().mainThread;
    sdk(services().secondAds, "second ads SDK").show(_adUnitId, {onMainThread(queue, *this, &InterstitialAdExample::OnShowFailure),
                                           onMainThread(queue, *this, &InterstitialAdExample::OnShowStart),
                                           onMainThread(queue, *this, &InterstitialAdExample::OnShowClick),
                                           onMainThread(queue, *this, &InterstitialAdExample::OnShowComplete)});
    LoadAd();
}

void InterstitialAdExample::OnAdLoaded(const std::string&) {}

void InterstitialAdExample::OnAdFailedToLoad(const std::string& placementId, platform::SecondAdsLoadError error,
                                             const std::string& message) {
    services().log->info("Error loading Ad Unit: " + placementId + " - " + std::string(platform::errorName(error)) +
                         " - " + message);
}

void InterstitialAdExample::OnShowFailure(const std::string& placementId, platform::SecondAdsShowError error,
                                          const std::string& message) {
    services().log->info("Error showing Ad Unit " + placementId + ": " + std::string(platform::errorName(error)) +
                         " - " + message);
}

void InterstitialAdExample::OnShowStart(const std::string&) {}
void InterstitialAdExample::OnShowClick(const std::string&) {}
void InterstitialAdExample::OnShowComplete(const std::string&, platform::SecondAdsShowCompletionState) {}

}  // namespace game
