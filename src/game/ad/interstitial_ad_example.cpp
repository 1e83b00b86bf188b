/*
 * Loads and shows one placement of the second ad network, with each request to the SDK made only
 * if consent allows ads at that moment. The unit id is settled at awake, and loading and showing
 * both reuse it. The SDK's answers go to static listeners that hold no link to the component, so
 * they can arrive after its scene has closed.
 */
#include "game/ad/interstitial_ad_example.h"

#include "engine/registry.h"
#include "game/ad/consent_gate.h"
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
    // Calls startLoad directly, so this first load leaves out the log line that LoadAd writes. If
    // consent is not there yet, nothing is loaded until LoadAd or ShowAd is called.
    if (consentAllowsAds(services())) startLoad();
}

void InterstitialAdExample::startLoad() {
    sdk(services().secondAds, "second ads SDK")
        .load(_adUnitId, {onMainThreadInAnyScene<&InterstitialAdExample::OnAdLoaded>(services()),
                          onMainThreadInAnyScene<&InterstitialAdExample::OnAdFailedToLoad>(services())});
}

void InterstitialAdExample::LoadAd() {
    if (!consentAllowsAds(services())) return;
    services().log->info("Loading Ad: " + _adUnitId);
    startLoad();
}

// No readiness check: an ad not loaded yet is the SDK's to refuse, through the listener.
void InterstitialAdExample::ShowAd() {
    // Returning here also leaves the flag below as it was.
    if (!consentAllowsAds(services())) return;
    services().log->info("Showing Ad: " + _adUnitId);
    // Set before the SDK answers, so it records that an ad was asked for, not that one was seen:
    // it stays set even when OnShowFailure follows.
    flag::set(flag::kSecondNetworkAdAsked, true);
    sdk(services().secondAds, "second ads SDK")
        .show(_adUnitId, {onMainThreadInAnyScene<&InterstitialAdExample::OnShowFailure>(services()),
                          onMainThreadInAnyScene<&InterstitialAdExample::OnShowStart>(services()),
                          onMainThreadInAnyScene<&InterstitialAdExample::OnShowClick>(services()),
                          onMainThreadInAnyScene<&InterstitialAdExample::OnShowComplete>(services())});
    LoadAd();
}

// Nothing to do on success, but the listener passed to load still takes a function for it.
void InterstitialAdExample::OnAdLoaded(const platform::Services&, const std::string&) {}

void InterstitialAdExample::OnAdFailedToLoad(const platform::Services& services, const std::string& placementId,
                                             platform::SecondAdsLoadError error, const std::string& message) {
    services.log->info("Error loading Ad Unit: " + placementId + " - " + std::string(platform::errorName(error)) +
                       " - " + message);
}

void InterstitialAdExample::OnShowFailure(const platform::Services& services, const std::string& placementId,
                                          platform::SecondAdsShowError error, const std::string& message) {
    services.log->info("Error showing Ad Unit " + placementId + ": " + std::string(platform::errorName(error)) + " - " +
                       message);
}

void InterstitialAdExample::OnShowStart(const platform::Services&, const std::string&) {}
void InterstitialAdExample::OnShowClick(const platform::Services&, const std::string&) {}
void InterstitialAdExample::OnShowComplete(const platform::Services&, const std::string&,
                                           platform::SecondAdsShowCompletionState) {}

}  // namespace game
