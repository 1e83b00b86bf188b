#pragma once

#include <filesystem>
#include <memory>

#include "platform/platform.h"
#include "platform/sim/sim_ads.h"
#include "platform/sim/sim_consent.h"
#include "platform/sim/sim_network.h"
#include "platform/sim/sim_second_ads.h"
#include "platform/sim/sim_settings.h"
#include "platform/sim/sim_share_sheet.h"

namespace platform::sim {

struct DesktopOptions {
    AdNetworkSettings ads;
    ConsentRegion consent = ConsentRegion::NotRequired;
    std::filesystem::path dataFolder;  // where the consent answer is kept
};

// The stand-ins for the phone's ad networks, consent form and share sheet,
// built once from the command line. install() puts them into a set of
// services (with their overlays, the share sheet on top); the runner calls
// advance() with the game clock before every frame.
class DesktopServices {
public:
    DesktopServices(const DesktopOptions& options, MainThreadQueue* queue, Trace* trace);
    void install(Services& services);
    void advance(double now);

    SimNetwork network;
    SimAds ads;
    SimSecondAds secondAds;
    SimConsent consent;
    SimShareSheet shareSheet;
};

}  // namespace platform::sim
