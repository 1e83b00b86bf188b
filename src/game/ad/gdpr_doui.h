#pragma once

#include <optional>

#include "engine/component.h"
#include "platform/ads.h"
#include "platform/consent.h"

namespace game {

// The consent flow, run at every start of its scene: refresh the consent
// information, let the SDK show its form where one is required, and start
// the ads SDK once consent allows ads.
class GdprDoui : public engine::Component {
    KELO_COMPONENT(GdprDoui)

protected:
    void start() override;

private:
    void OnConsentInfoUpdated(const std::optional<platform::FormError>& consentError);
    void OnConsentFormDismissed(const std::optional<platform::FormError>& formError);
    void OnAdsInitialized(const platform::InitializationStatus& status);
};

// Where the tracking-permission request belongs; this build asks nothing.
class AttPermissionRequest : public engine::Component {
    KELO_COMPONENT(AttPermissionRequest)

protected:
    void awake() override {}
};

}  // namespace game
