/*
 * Gives tests full control over when and how ad and consent requests are answered. Code under test
 * calls the SDK interfaces, which store the request; the test then finds it by its position in the
 * vector and answers it, possibly late, out of order or not at all. Ads and banners write to the
 * log of the ScriptedAds that made them. Ads, consent and the second network have separate logs,
 * so only a shared trace shows the order of calls between them.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads.h"
#include "platform/consent.h"
#include "platform/second_ads.h"
#include "platform/trace.h"

namespace platform {

// Ads, consent and second-network SDKs that answer only when a test tells
// them to. Each keeps every request with its callback, and notes every call
// in `calls` (and as an "ad" trace event) in the order it came.

class SdkCallLog {
public:
    explicit SdkCallLog(Trace* trace = nullptr) : trace_(trace) {}
    void note(const std::string& call);
    std::vector<std::string> calls;

private:
    // May be null, in which case calls are only collected in `calls`. Not owned.
    Trace* trace_;
};

// An ad starts out showable, and turns unshowable through show(), destroy() or a test clearing
// `showable`, which can imitate an ad that has expired.
class ScriptedInterstitial final : public InterstitialAd {
public:
    ScriptedInterstitial(SdkCallLog& log, std::string unit, std::string answer)
        : adUnitId(std::move(unit)), response(std::move(answer)), log_(log) {}
    bool canShowAd() const override { return showable && !destroyed; }
    // A shown ad is spent, as on the real networks.
    void show() override;
    void destroy() override;
    std::string responseInfo() const override { return response; }

    std::string adUnitId, response;
    bool showable = true;
    bool destroyed = false;
    int shows = 0;

private:
    // A reference into the owning ScriptedAds: show() and destroy() write through it, so the ad
    // must not be used after that object is gone.
    SdkCallLog& log_;
};

// Counts its calls without checking their order; a load or show after destroy() is still counted
// and noted, which lets a test detect it.
class ScriptedBanner final : public BannerView {
public:
    ScriptedBanner(SdkCallLog& log, std::string unit, AdSize bannerSize, AdPosition edgeOfScreen)
        : adUnitId(std::move(unit)), size(bannerSize), position(edgeOfScreen), log_(log) {}
    void loadAd(const AdRequest&) override;
    void show() override;
    void hide() override;
    void destroy() override;

    std::string adUnitId;
    AdSize size;
    AdPosition position;
    // Totals, not state: whether the banner is visible cannot be read from shows and hides alone,
    // since repeated calls also count.
    int loads = 0, shows = 0, hides = 0;
    bool destroyed = false;

private:
    std::string edge() const { return position == AdPosition::Top ? "top" : "bottom"; }
    SdkCallLog& log_;
};

// Holds interstitial loads, initializations and banners in separate vectors, each indexed from 0
// in the order requested.
class ScriptedAds final : public Ads {
public:
    struct Load {
        std::string adUnitId;
        // Kept after it is called, so answering the same index twice runs it twice.
        InterstitialLoadCallback done;
    };
    explicit ScriptedAds(Trace* trace = nullptr) : log(trace) {}

    void setiOSAppPauseOnBackground(bool pause) override { iOSAppPauseOnBackground = pause; }
    void initialize(std::function<void(const InitializationStatus&)> done) override;
    void loadInterstitial(const std::string& adUnitId, const AdRequest&, InterstitialLoadCallback done) override;
    // The height is fixed at 50 whatever the width, so layouts in tests are predictable: 320 gives
    // 320 x 50.
    AdSize currentOrientationAnchoredAdaptiveBannerAdSize(int width) override { return {width, 50}; }
    std::shared_ptr<BannerView> createBanner(const std::string& adUnitId, AdSize size, AdPosition position) override;

    // Answers load number `index` with a fresh ad, and returns it.
    std::shared_ptr<ScriptedInterstitial> fill(std::size_t index, std::string response = "scripted fill");
    void fail(std::size_t index, std::optional<LoadAdError> error);
    std::size_t liveBanners(AdPosition position) const;

    SdkCallLog log;
    // Empty until the setter is called, which tells "never set" apart from "set to false". The
    // setter leaves no note in the log.
    std::optional<bool> iOSAppPauseOnBackground;
    std::vector<Load> loads;
    std::vector<std::function<void(const InitializationStatus&)>> initializations;
    std::vector<std::shared_ptr<ScriptedBanner>> banners;
};

// Update and form callbacks wait in their own vectors, so a test can finish the update and still
// hold back the form.
class ScriptedConsent final : public Consent {
public:
    explicit ScriptedConsent(Trace* trace = nullptr) : log(trace) {}
    void requestConsentInfoUpdate(const ConsentRequestParameters& parameters, ConsentCallback done) override;
    void loadAndShowConsentFormIfRequired(ConsentCallback done) override;
    bool canRequestAds() const override;

    SdkCallLog log;
    std::vector<ConsentRequestParameters> parameters;
    std::vector<ConsentCallback> updates;
    std::vector<ConsentCallback> forms;
    // Set by the test and not derived from the callbacks: answering an update or form leaves it
    // unchanged, and it starts as true.
    bool allowsAds = true;
    // mutable because canRequestAds() is const in the interface yet has to count its queries.
    mutable int canRequestAdsQueries = 0;
};

// Load and show each take a listener of their own, so a test must answer the two separately, even
// for the same placement.
class ScriptedSecondAds final : public SecondAds {
public:
    struct Initialization {
        std::string gameId;
        bool testMode;
        SecondAdsInitializationListener listener;
    };
    struct Load {
        std::string placementId;
        SecondAdsLoadListener listener;
    };
    struct Show {
        std::string placementId;
        SecondAdsShowListener listener;
    };
    explicit ScriptedSecondAds(Trace* trace = nullptr) : log(trace) {}
    void initialize(const std::string& gameId, bool testMode, SecondAdsInitializationListener listener) override;
    void load(const std::string& placementId, SecondAdsLoadListener listener) override;
    void show(const std::string& placementId, SecondAdsShowListener listener) override;

    SdkCallLog log;
    std::vector<Initialization> initializations;
    std::vector<Load> loads;
    std::vector<Show> shows;
};

}  // namespace platform
