/*
 * Settles the result of an interstitial load: a failure is logged and leaves the held ad alone, a
 * success replaces it.
 */
#include "game/ad/interstitial_load.h"

namespace game {

void keepLoadedInterstitial(platform::Log& log, HeldInterstitial& held, const HeldInterstitial& ad,
                            const std::optional<platform::LoadAdError>& error) {
    if (!ad || error) {
        log.error("interstitial ad failed to load an ad with error : " + (error ? error->text() : std::string()));
        return;
    }
    log.info("Interstitial ad loaded with response : " + ad->responseInfo());
    // If the same ad is delivered again, destroying it would ruin the one being kept.
    if (held && held != ad) held->destroy();
    held = ad;
}

}  // namespace game
