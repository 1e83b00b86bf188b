#pragma once

#include "platform/platform.h"

namespace game {

// Where the player must answer the consent form first, no ad is asked for
// until the consent SDK says the answer allows ads (after a denial it does
// not). A platform without a consent SDK has no one to ask.
inline bool consentAllowsAds(const platform::Services& services) {
    return !services.consent || services.consent->canRequestAds();
}

}  // namespace game
