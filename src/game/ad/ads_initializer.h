#pragma once

#include <string>

#include "engine/component.h"
#include "platform/platform.h"

namespace game {

// Starts the second ad network with the game id of the running platform.
class AdsInitializer : public engine::Component {
    KELO_COMPONENT(AdsInitializer)

    // Settings issued by the network, set in the scene.
    std::string _androidGameId;
    std::string _iOSGameId;
    bool _testMode = true;

private:
    std::string _gameId;

public:
    void InitializeAds();
    // The initialisation listener, told on the main thread in whichever scene
    // is open by then: it only writes the log.
    static void OnInitializationComplete(const platform::Services& services);
    static void OnInitializationFailed(const platform::Services& services, platform::SecondAdsInitializationError error,
                                       const std::string& message);

protected:
    void awake() override { InitializeAds(); }
};

}  // namespace game
