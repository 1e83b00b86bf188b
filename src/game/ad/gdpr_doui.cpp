#include "game/ad/gdpr_doui.h"

#include "engine/registry.h"
#include "game/ad/main_thread.h"

namespace game {

KELO_REGISTER(GdprDoui) {}
KELO_REGISTER(AttPermissionRequest) {}

void GdprDoui::start() {
    platform::ConsentRequestParameters request;
    request.tagForUnderAgeOfConsent = false;
    sdk(services().consent, "consent SDK").requestConsentInfoUpdate(
        request, onMainThread(services().mainThread, *this, &GdprDoui::OnConsentInfoUpdated));
}

void GdprDoui::OnConsentInfoUpdated(const std::optional<platform::FormError>& consentError) {
    if (consentError) {
        services().log->error(consentError->text());
        return;
    }
    sdk(services().consent, "consent SDK").loadAndShowConsentFormIfRequired(
        onMainThread(services().mainThread, *this, &GdprDoui::OnConsentFormDismissed));
}

void GdprDoui::OnConsentFormDismissed(const std::optional<platform::FormError>& formError) {
    if (formError) {
        services().log->error(formError->text());
        return;
    }
    if (!sdk(services().consent, "consent SDK").canRequestAds()) return;
    sdk(services().ads, "ads SDK").initialize(onMainThread(services().mainThread, *this, &GdprDoui::OnAdsInitialized));
}

void GdprDoui::OnAdsInitialized(const platform::InitializationStatus& status) {
    for (const auto& [name, adapter] : status.adapterStatusMap) {
        if (adapter.initializationState == platform::AdapterState::NotReady)
            services().log->info("Adapter: " + name + " not ready.");
        else
            services().log->info("Adapter: " + name + " is initialized.");
    }
}

}  // namespace game
