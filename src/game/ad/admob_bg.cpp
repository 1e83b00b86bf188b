/*
 * Keeps an interstitial loaded from awake on, and decides at each return from the background
 * between showing and reloading. With a showable ad and a clear skip flag it schedules three timed
 * calls; otherwise it clears the flag, so one setting skips one return, and loads again.
 */
#include "game/ad/admob_bg.h"

#include "engine/registry.h"
#include "game/ad/main_thread.h"
#include "game/flags.h"

namespace game {

KELO_REGISTER(AdmobBG) {
    KELO_FIELD(Load1);
    KELO_FIELD(_adUnitId);
    KELO_OP(LoadInterstitialAd);
    KELO_CALLBACK(panel);
    KELO_CALLBACK(insute);
    KELO_CALLBACK(insuteoff);
}

void AdmobBG::awake() {
    sdk(services().ads, "ads SDK").setiOSAppPauseOnBackground(true);
    GdManager::Instance().flags[gd_flag::kSkipNextForegroundAd] = false;
    LoadInterstitialAd();
}

void AdmobBG::LoadInterstitialAd() { loadInterstitial(services(), *this, &AdmobBG::_interstitialAd, _adUnitId); }

void AdmobBG::onApplicationPause(bool paused) {
    if (paused) return;
    if (_interstitialAd && _interstitialAd->canShowAd() &&
        !GdManager::Instance().flags[gd_flag::kSkipNextForegroundAd]) {
        // All three delays count from the return: Load1 goes up at 0.1 s, the ad follows at 0.2 s,
        // and Load1 goes down at 0.5 s.
        invoke("panel", 0.1f);
        invoke("insute", 0.2f);
        invoke("insuteoff", 0.5f);
        return;
    }
    GdManager::Instance().flags[gd_flag::kSkipNextForegroundAd] = false;
    LoadInterstitialAd();
}

void AdmobBG::panel() { Load1->setActive(true); }

// Whatever ad is held when the call comes due, not the one seen at the return.
void AdmobBG::insute() {
    if (_interstitialAd) _interstitialAd->show();
}

void AdmobBG::insuteoff() { Load1->setActive(false); }

}  // namespace game
