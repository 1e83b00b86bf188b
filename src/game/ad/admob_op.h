#pragma once

#include <string>

#include "engine/component.h"
#include "engine/game_object.h"
#include "game/ad/interstitial_load.h"

namespace game {

// The opening interstitial: LoadTo shows a cover, then the ad held since creation.
class AdmobOP : public engine::Component {
    KELO_COMPONENT(AdmobOP)

private:
    HeldInterstitial _interstitialAd;

public:
    engine::Ref<engine::GameObject> KURO;
    std::string _adUnitId;  // a setting issued by the network, set in the scene

    void LoadTo();
    void LoadInterstitialAd();

protected:
    void awake() override;

private:
    void AdEND();
};

}  // namespace game
