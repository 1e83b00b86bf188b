#pragma once

#include "platform/ads.h"
#include "platform/audio.h"
#include "platform/consent.h"
#include "platform/device.h"
#include "platform/display.h"
#include "platform/log.h"
#include "platform/main_thread_queue.h"
#include "platform/preferences.h"
#include "platform/screen.h"
#include "platform/second_ads.h"
#include "platform/share_sheet.h"
#include "platform/trace.h"

#include <vector>

namespace platform {

// The services handed to the engine at start. Each points at one
// implementation that outlives the engine; the renderer may be absent
// (headless runs without drawing).
struct Services {
    Log* log = nullptr;
    Trace* trace = nullptr;
    Preferences* preferences = nullptr;
    Audio* audio = nullptr;
    Device* device = nullptr;
    Screen* screen = nullptr;
    ShareSheet* shareSheet = nullptr;
    FontMetrics* fonts = nullptr;
    Renderer* renderer = nullptr;
    // Drawn over the game in this order, the last on top; asked for taps first.
    std::vector<Overlay*> overlays;
    // Work that outside threads (SDK callbacks) hand to the frame loop.
    MainThreadQueue* mainThread = nullptr;
    // The ad networks and the consent SDK; their callbacks come through mainThread.
    Ads* ads = nullptr;
    Consent* consent = nullptr;
    SecondAds* secondAds = nullptr;
};

}  // namespace platform
