#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/ad/consent_gate.h"
#include "game/ad/main_thread.h"
#include "platform/platform.h"

namespace game {

using HeldInterstitial = std::shared_ptr<platform::InterstitialAd>;

// What a finished interstitial load does to the component's field: logs the
// answer and keeps the ad. Should two loads be in flight, the later answer
// destroys the ad of the earlier one, so the component holds one ad at most
// and none is left undestroyed.
void keepLoadedInterstitial(platform::Log& log, HeldInterstitial& held, const HeldInterstitial& ad,
                            const std::optional<platform::LoadAdError>& error);

// The load of AdmobBG and AdmobOP: the held ad is destroyed, then a new one is
// asked for (once consent allows ads); the answer reaches `self.*held` on the
// main thread.
template <class C>
void loadInterstitial(platform::Services& services, C& self, HeldInterstitial C::*held, const std::string& adUnitId) {
    platform::Ads& ads = sdk(services.ads, "ads SDK");
    if (!consentAllowsAds(services)) return;
    if (HeldInterstitial& ad = self.*held) {
        ad->destroy();
        ad.reset();
    }
    services.log->info("Loading the interstitial ad.");
    platform::Log* log = services.log;
    ads.loadInterstitial(
        adUnitId, platform::AdRequest{},
        onMainThread(services.mainThread, self,
                     [log, held](C& c, const HeldInterstitial& ad, const std::optional<platform::LoadAdError>& error) {
                         keepLoadedInterstitial(*log, c.*held, ad, error);
                     }));
}

}  // namespace game
