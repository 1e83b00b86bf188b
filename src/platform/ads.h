#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// The main ads SDK: full-screen interstitials, banners at a screen edge and
// the SDK's start-up. Completion callbacks may come from the SDK's own thread.

// A default ad request: the game sets nothing on it.
struct AdRequest {};

struct LoadAdError {
    int code = 0;
    std::string message;
    std::string text() const { return "code " + std::to_string(code) + ": " + message; }
};

// One loaded full-screen ad, owned by whoever holds it until destroy().
class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    virtual bool canShowAd() const = 0;
    virtual void show() = 0;
    virtual void destroy() = 0;
    // What the network said about the fill, as text; empty when it said nothing.
    virtual std::string responseInfo() const = 0;
};

// Exactly one of the two is set: the loaded ad, or why there is none. A
// network that reports a failure without an error object passes neither.
using InterstitialLoadCallback =
    std::function<void(std::shared_ptr<InterstitialAd> ad, std::optional<LoadAdError> error)>;

enum class AdPosition { Top, Bottom };

struct AdSize {
    static constexpr int FullWidth = -1;
    int width = 0;  // density-independent units, or FullWidth
    int height = 0;
};

// A banner at one edge. The SDK draws it once its load has filled.
class BannerView {
public:
    virtual ~BannerView() = default;
    virtual void loadAd(const AdRequest& request) = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
    virtual void destroy() = 0;
};

enum class AdapterState { NotReady, Ready };

struct AdapterStatus {
    AdapterState initializationState = AdapterState::NotReady;
    std::string description;
};

// Adapter name to status, in the order the SDK lists them.
struct InitializationStatus {
    std::vector<std::pair<std::string, AdapterStatus>> adapterStatusMap;
};

class Ads {
public:
    virtual ~Ads() = default;
    // iOS only: pause the app while a full-screen ad covers it.
    virtual void setiOSAppPauseOnBackground(bool pause) = 0;
    virtual void initialize(std::function<void(const InitializationStatus&)> done) = 0;
    virtual void loadInterstitial(const std::string& adUnitId, const AdRequest& request,
                                  InterstitialLoadCallback done) = 0;
    // The anchored adaptive size for the current orientation at `width` (or FullWidth).
    virtual AdSize currentOrientationAnchoredAdaptiveBannerAdSize(int width) = 0;
    virtual std::shared_ptr<BannerView> createBanner(const std::string& adUnitId, AdSize size, AdPosition position) = 0;
};

}  // namespace platform
