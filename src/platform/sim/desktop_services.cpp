/*
 * Builds one simulated network, shares it among both ad services and the consent service, and
 * registers them all with the game's services.
 */
#include "platform/sim/desktop_services.h"

namespace platform::sim {

DesktopServices::DesktopServices(const DesktopOptions& options, MainThreadQueue* queue, Trace* trace)
    : network(options.ads, queue, trace),
      ads(network),
      secondAds(network),
      consent(network, options.consent, options.dataFolder / "consent.txt"),
      shareSheet(trace) {}

// The services receive pointers to this object's members, so it must outlive them and stay at the
// same address.
void DesktopServices::install(Services& services) {
    services.ads = &ads;
    services.secondAds = &secondAds;
    services.consent = &consent;
    services.shareSheet = &shareSheet;
    // Overlays later in the list lie on top of earlier ones.
    for (Overlay* overlay : {static_cast<Overlay*>(&ads), static_cast<Overlay*>(&secondAds),
                             static_cast<Overlay*>(&consent), static_cast<Overlay*>(&shareSheet)})
        services.overlays.push_back(overlay);
}

void DesktopServices::advance(double now) { network.advance(now); }

}  // namespace platform::sim
