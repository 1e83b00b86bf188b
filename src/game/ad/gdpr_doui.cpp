/*
 * Runs the consent flow as a chain of callbacks: start asks for fresh consent information, that
 * answer asks for the form, and the form's dismissal leads to the ads SDK's initialization. An
 * error at either answer is logged and ends the chain, with no retry until start runs again.
 */
#include "game/ad/gdpr_doui.h"

#include "engine/registry.h"
#include "game/ad/main_thread.h"
#include "platform/consent.h"

namespace game {

KELO_REGISTER(GdprDoui) {}
KELO_REGISTER(AttPermissionRequest) {}

namespace {

// The steps after the SDKs' answers only ask the SDKs and write the log, so
// they run in whichever scene is open by then.

void OnAdsInitialized(const platform::Services& services, const platform::InitializationStatus& status) {
    for (const auto& [name, adapter] : status.adapterStatusMap) {
        // Only NotReady is told apart; an adapter in another state is logged as initialized.
        if (adapter.initializationState == platform::AdapterState::NotReady)
            services.log->info("Adapter: " + name + " not ready.");
        else services.log->info("Adapter: " + name + " is initialized.");
    }
}

void OnConsentFormDismissed(const platform::Services& services, const std::optional<platform::FormError>& formError) {
    if (formError) {
        services.log->error(formError->text());
        return;
    }
    // A form dismissed without an error is not yet a yes: after a denial this check fails and the
    // ads SDK is not initialized here.
    if (!sdk(services.consent, "consent SDK").canRequestAds()) return;
    sdk(services.ads, "ads SDK").initialize(onMainThreadInAnyScene<&OnAdsInitialized>(services));
}

void OnConsentInfoUpdated(const platform::Services& services, const std::optional<platform::FormError>& consentError) {
    if (consentError) {
        services.log->error(consentError->text());
        return;
    }
    sdk(services.consent, "consent SDK")
        .loadAndShowConsentFormIfRequired(onMainThreadInAnyScene<&OnConsentFormDismissed>(services));
}

}  // namespace

void GdprDoui::start() {
    platform::ConsentRequestParameters request;
    request.tagForUnderAgeOfConsent = false;
    sdk(services().consent, "consent SDK")
        .requestConsentInfoUpdate(request, onMainThreadInAnyScene<&OnConsentInfoUpdated>(services()));
}

}  // namespace game
