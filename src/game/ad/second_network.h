#pragma once

#include "platform/platform.h"

namespace game {

// The second network has ids per phone platform: iOS uses its own, every other platform Android's.
inline bool runsOnIOS(const platform::Services& services) {
    return services.device->platform() == platform::OsPlatform::IOS;
}

}  // namespace game
