/*
 * Implements the scripted SDKs: a request is stored with its callback and noted, and nothing is
 * answered until a test acts. For interstitials, fill() or fail() invokes the stored callback
 * directly, on the caller's thread; for the other requests the test calls the callback out of the
 * public vectors. Entries are not removed when answered, so an index keeps meaning the same
 * request for the whole run.
 */
#include "platform/headless/scripted_ads.h"

#include <algorithm>

namespace platform {

// The text is the contract with tests, which compare it literally; changing a wording below
// changes what they see here and in the trace.
void SdkCallLog::note(const std::string& call) {
    calls.push_back(call);
    if (trace_) trace_->event("ad", call);
}

void ScriptedInterstitial::show() {
    // Does not consult canShowAd(), so showing a spent ad still raises the count: two calls leave
    // shows at 2.
    ++shows;
    showable = false;
    log_.note("show interstitial " + adUnitId);
}

void ScriptedInterstitial::destroy() {
    // The object stays usable for inspection; only the flag changes, and canShowAd() is false from
    // then on.
    destroyed = true;
    log_.note("destroy interstitial " + adUnitId);
}

// The request's content is ignored. The note names the edge and not the unit, so two banners on
// one edge read alike in the log.
void ScriptedBanner::loadAd(const AdRequest&) {
    ++loads;
    log_.note("banner " + edge() + " load");
}

void ScriptedBanner::show() {
    ++shows;
    log_.note("banner " + edge() + " show");
}

void ScriptedBanner::hide() {
    ++hides;
    log_.note("banner " + edge() + " hide");
}

void ScriptedBanner::destroy() {
    destroyed = true;
    log_.note("banner " + edge() + " destroy");
}

void ScriptedAds::initialize(std::function<void(const InitializationStatus&)> done) {
    initializations.push_back(std::move(done));
    log.note("initialize");
}

void ScriptedAds::loadInterstitial(const std::string& adUnitId, const AdRequest&, InterstitialLoadCallback done) {
    loads.push_back({adUnitId, std::move(done)});
    log.note("load interstitial " + adUnitId);
}

std::shared_ptr<BannerView> ScriptedAds::createBanner(const std::string& adUnitId, AdSize size, AdPosition position) {
    // Shared with the caller, so the banner can still be examined after the game drops its own
    // pointer. Creating it counts as neither a load nor a show.
    auto banner = std::make_shared<ScriptedBanner>(log, adUnitId, size, position);
    banners.push_back(banner);
    log.note(std::string("banner ") + (position == AdPosition::Top ? "top" : "bottom") + " create " + adUnitId);
    return banner;
}

// at() throws for an index that was never requested. The ad takes the unit id from its request,
// and the callback has already run when the ad is returned.
std::shared_ptr<ScriptedInterstitial> ScriptedAds::fill(std::size_t index, std::string response) {
    auto ad = std::make_shared<ScriptedInterstitial>(log, loads.at(index).adUnitId, std::move(response));
    loads.at(index).done(ad, std::nullopt);
    return ad;
}

// Failure is a null ad plus the error, which may itself be empty, so a test can also play a
// failure without details.
void ScriptedAds::fail(std::size_t index, std::optional<LoadAdError> error) { loads.at(index).done(nullptr, error); }

// Destroyed banners remain in the vector: a top banner created, destroyed and created again gives
// 1 here while banners.size() is 2.
std::size_t ScriptedAds::liveBanners(AdPosition position) const {
    return static_cast<std::size_t>(std::count_if(
        banners.begin(), banners.end(), [&](const auto& b) { return b->position == position && !b->destroyed; }));
}

void ScriptedConsent::requestConsentInfoUpdate(const ConsentRequestParameters& p, ConsentCallback done) {
    parameters.push_back(p);
    updates.push_back(std::move(done));
    log.note("consent update");
}

void ScriptedConsent::loadAndShowConsentFormIfRequired(ConsentCallback done) {
    forms.push_back(std::move(done));
    log.note("consent form");
}

bool ScriptedConsent::canRequestAds() const {
    // Counted and not noted, so frequent polling does not fill the call log.
    ++canRequestAdsQueries;
    return allowsAds;
}

void ScriptedSecondAds::initialize(const std::string& gameId, bool testMode, SecondAdsInitializationListener listener) {
    initializations.push_back({gameId, testMode, std::move(listener)});
    // The suffix makes the mode visible: game id "g" gives "second initialize g test" in test mode
    // and "second initialize g" otherwise.
    log.note("second initialize " + gameId + (testMode ? " test" : ""));
}

void ScriptedSecondAds::load(const std::string& placementId, SecondAdsLoadListener listener) {
    loads.push_back({placementId, std::move(listener)});
    log.note("second load " + placementId);
}

void ScriptedSecondAds::show(const std::string& placementId, SecondAdsShowListener listener) {
    shows.push_back({placementId, std::move(listener)});
    log.note("second show " + placementId);
}

}  // namespace platform
