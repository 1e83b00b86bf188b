#include "game/ad/ads_initializer.h"

#include "engine/registry.h"
#include "game/ad/main_thread.h"
#include "game/ad/second_network.h"

namespace game {

KELO_REGISTER(AdsInitializer) {
    KELO_FIELD(_androidGameId);
    KELO_FIELD(_iOSGameId);
    KELO_FIELD(_testMode);
    KELO_OP(InitializeAds);
    KELO_OP(OnInitializationComplete);
}

void AdsInitializer::InitializeAds() {
    _gameId = runsOnIOS(services()) ? _iOSGameId : _androidGameId;
    auto* queue = services().mainThread;
    sdk(services().secondAds, "second ads SDK").initialize(
        _gameId, _testMode,
        {onMainThread(queue, *this, &AdsInitializer::OnInitializationComplete),
         onMainThread(queue, *this, &AdsInitializer::OnInitializationFailed)});
}

void AdsInitializer::OnInitializationComplete() { services().log->info("Second ad network initialization complete."); }

void AdsInitializer::OnInitializationFailed(platform::SecondAdsInitializationError error, const std::string& message) {
    services().log->info("Second ad network initialization failed: " + std::string(platform::errorName(error)) +
                         " - " + message);
}

}  // namespace game
