/*
 * Picks the game id for the running platform and hands it to the second ads SDK together with two
 * listeners, which log how the initialization ended.
 */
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
}

void AdsInitializer::InitializeAds() {
    // The id must be chosen before the call below, which passes it on.
    _gameId = runsOnIOS(services()) ? _iOSGameId : _androidGameId;
    sdk(services().secondAds, "second ads SDK")
        .initialize(_gameId, _testMode,
                    {onMainThreadInAnyScene<&AdsInitializer::OnInitializationComplete>(services()),
                     onMainThreadInAnyScene<&AdsInitializer::OnInitializationFailed>(services())});
}

// Static, with the services passed in: the answer may come after this component's scene is gone,
// so it must not need the component.
void AdsInitializer::OnInitializationComplete(const platform::Services& services) {
    services.log->info("Second ad network initialization complete.");
}

void AdsInitializer::OnInitializationFailed(const platform::Services& services,
                                            platform::SecondAdsInitializationError error, const std::string& message) {
    services.log->info("Second ad network initialization failed: " + std::string(platform::errorName(error)) + " - " +
                       message);
}

}  // namespace game
