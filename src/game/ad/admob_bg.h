#pragma once

#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "game/ad/interstitial_load.h"

namespace game {

// The interstitial shown each time the app comes back from the background,
// behind a short cover; GdManager flag 2 skips one such return.
class AdmobBG : public engine::Component {
    KELO_COMPONENT(AdmobBG)

    engine::Ref<engine::GameObject> Load1;

    void LoadInterstitialAd();

protected:
    void awake() override;
    void onApplicationPause(bool paused) override;

private:
    void panel();
    void insute();
    void insuteoff();

    HeldInterstitial _interstitialAd;

public:
    // A setting issued by the network, set in the scene: the code holds no network's ids.
    std::string _adUnitId;
};

}  // namespace game
