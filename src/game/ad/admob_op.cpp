/*
 * Requests an interstitial at awake, and LoadTo later shows it half a second after raising KURO.
 * With no showable ad LoadTo does nothing, so KURO never goes up for an ad that is not there.
 */
#include "game/ad/admob_op.h"

#include "engine/registry.h"
#include "game/ad/main_thread.h"

namespace game {

KELO_REGISTER(AdmobOP) {
    KELO_FIELD(KURO);
    KELO_FIELD(_adUnitId);
    KELO_OP(LoadTo);
    KELO_OP(LoadInterstitialAd);
    KELO_CALLBACK(AdEND);
}

void AdmobOP::awake() {
    sdk(services().ads, "ads SDK").setiOSAppPauseOnBackground(true);
    LoadInterstitialAd();
}

void AdmobOP::LoadInterstitialAd() { loadInterstitial(services(), *this, &AdmobOP::_interstitialAd, _adUnitId); }

// KURO stays up after the ad: the scene moves on behind it.
void AdmobOP::LoadTo() {
    if (!_interstitialAd || !_interstitialAd->canShowAd()) return;
    KURO->setActive(true);
    invoke("AdEND", 0.5f);
}

void AdmobOP::AdEND() {
    // Checked again because half a second has passed since LoadTo looked.
    if (_interstitialAd) _interstitialAd->show();
}

}  // namespace game
