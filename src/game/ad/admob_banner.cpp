#include "game/ad/admob_banner.h"

#include "engine/registry.h"
#include "game/ad/consent_gate.h"
#include "game/ad/main_thread.h"

namespace game {

namespace {

// The previous banner goes before the next is made, so each edge has one at
// most; none is made before consent allows ads.
void requestBanner(const platform::Services& services, HeldBanner& banner, const std::string& adUnitId,
                   platform::AdPosition edge) {
    platform::Ads& ads = sdk(services.ads, "ads SDK");
    if (!consentAllowsAds(services)) return;
    if (banner) banner->destroy();
    platform::AdSize size = ads.currentOrientationAnchoredAdaptiveBannerAdSize(platform::AdSize::FullWidth);
    banner = ads.createBanner(adUnitId, size, edge);
    banner->loadAd(platform::AdRequest{});
}

void showBanner(const HeldBanner& banner) {
    if (banner) banner->show();
}

// The reference stays: the next request destroys it once more and replaces it.
void hideBanner(const HeldBanner& banner) {
    if (!banner) return;
    banner->hide();
    banner->destroy();
}

}  // namespace

KELO_REGISTER(AdmobHeader) {
    KELO_FIELD(_adUnitId);
    KELO_OP(HeaderShow);
    KELO_OP(HeaderHide);
    KELO_CALLBACK(RequestBanner1);
}

void AdmobHeader::RequestBanner1() { requestBanner(services(), _bannerView, _adUnitId, platform::AdPosition::Top); }
void AdmobHeader::HeaderShow() { showBanner(_bannerView); }
void AdmobHeader::HeaderHide() { hideBanner(_bannerView); }
void AdmobHeader::onApplicationPause(bool paused) {
    if (!paused) RequestBanner1();
}

KELO_REGISTER(AdmobFooter) {
    KELO_FIELD(_adUnitId);
    KELO_OP(FooterShow);
    KELO_OP(FooterHide);
    KELO_CALLBACK(RequestBanner2);
}

void AdmobFooter::RequestBanner2() { requestBanner(services(), _bannerView, _adUnitId, platform::AdPosition::Bottom); }
void AdmobFooter::FooterShow() { showBanner(_bannerView); }
void AdmobFooter::FooterHide() { hideBanner(_bannerView); }
void AdmobFooter::onApplicationPause(bool paused) {
    if (!paused) RequestBanner2();
}

}  // namespace game
