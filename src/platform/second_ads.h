/*
 * Defines the interface for starting an ad network, loading an ad and showing it. The three calls
 * return nothing, so a caller learns of success or failure only through the listener it passes in.
 * Each step has its own error enum, and the errorName overloads turn those values into text for
 * logs.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// The second ad network's SDK: start-up with a game id, then placements that
// are loaded and shown, each answering through a listener. Listeners may be
// called from the SDK's own thread.

enum class SecondAdsInitializationError { UNKNOWN, INTERNAL_ERROR, INVALID_ARGUMENT, AD_BLOCKER_DETECTED };
// The enums number shared names differently: TIMEOUT is 5 here and 8 in SecondAdsShowError, so a
// value must not be cast from one to the other.
enum class SecondAdsLoadError { UNKNOWN, INITIALIZE_FAILED, INTERNAL_ERROR, INVALID_ARGUMENT, NO_FILL, TIMEOUT };
enum class SecondAdsShowError {
    UNKNOWN,
    NOT_INITIALIZED,
    NOT_READY,
    VIDEO_PLAYER_ERROR,
    INVALID_ARGUMENT,
    NO_CONNECTION,
    ALREADY_SHOWING,
    INTERNAL_ERROR,
    TIMEOUT
};
// UNKNOWN comes last here, so a zero-initialised state reads as SKIPPED, while a zero-initialised
// error reads as UNKNOWN.
enum class SecondAdsShowCompletionState { SKIPPED, COMPLETED, UNKNOWN };

// The code's own name, as the network's logs spell it ("NO_FILL").
constexpr std::string_view errorName(SecondAdsInitializationError error) {
    // With no default label, compilers that check enum switches can warn when a new enumerator has
    // no case.
    switch (error) {
        case SecondAdsInitializationError::INTERNAL_ERROR: return "INTERNAL_ERROR";
        case SecondAdsInitializationError::INVALID_ARGUMENT: return "INVALID_ARGUMENT";
        case SecondAdsInitializationError::AD_BLOCKER_DETECTED: return "AD_BLOCKER_DETECTED";
        case SecondAdsInitializationError::UNKNOWN: break;
    }
    // Reached for UNKNOWN and also for a number that matches no enumerator, so every input yields
    // a name. The views point at string literals and stay valid for the whole run.
    return "UNKNOWN";
}
constexpr std::string_view errorName(SecondAdsLoadError error) {
    switch (error) {
        case SecondAdsLoadError::INITIALIZE_FAILED: return "INITIALIZE_FAILED";
        case SecondAdsLoadError::INTERNAL_ERROR: return "INTERNAL_ERROR";
        case SecondAdsLoadError::INVALID_ARGUMENT: return "INVALID_ARGUMENT";
        case SecondAdsLoadError::NO_FILL: return "NO_FILL";
        case SecondAdsLoadError::TIMEOUT: return "TIMEOUT";
        case SecondAdsLoadError::UNKNOWN: break;
    }
    return "UNKNOWN";
}
constexpr std::string_view errorName(SecondAdsShowError error) {
    switch (error) {
        case SecondAdsShowError::NOT_INITIALIZED: return "NOT_INITIALIZED";
        case SecondAdsShowError::NOT_READY: return "NOT_READY";
        case SecondAdsShowError::VIDEO_PLAYER_ERROR: return "VIDEO_PLAYER_ERROR";
        case SecondAdsShowError::INVALID_ARGUMENT: return "INVALID_ARGUMENT";
        case SecondAdsShowError::NO_CONNECTION: return "NO_CONNECTION";
        case SecondAdsShowError::ALREADY_SHOWING: return "ALREADY_SHOWING";
        case SecondAdsShowError::INTERNAL_ERROR: return "INTERNAL_ERROR";
        case SecondAdsShowError::TIMEOUT: return "TIMEOUT";
        case SecondAdsShowError::UNKNOWN: break;
    }
    return "UNKNOWN";
}

// Calling an empty std::function throws std::bad_function_call, so a member left unset must be
// tested before it is called.
struct SecondAdsInitializationListener {
    std::function<void()> OnInitializationComplete;
    std::function<void(SecondAdsInitializationError error, const std::string& message)> OnInitializationFailed;
};

struct SecondAdsLoadListener {
    std::function<void(const std::string& placementId)> OnAdLoaded;
    std::function<void(const std::string& placementId, SecondAdsLoadError error, const std::string& message)>
        OnAdFailedToLoad;
};

struct SecondAdsShowListener {
    std::function<void(const std::string& placementId, SecondAdsShowError error, const std::string& message)>
        OnShowFailure;
    std::function<void(const std::string& placementId)> OnShowStart;
    std::function<void(const std::string& placementId)> OnShowClick;
    // This one call reports a skipped ad as well as a finished one, so only the state tells
    // whether the ad was completed.
    std::function<void(const std::string& placementId, SecondAdsShowCompletionState state)> OnShowComplete;
};

class SecondAds {
public:
    virtual ~SecondAds() = default;
    // Listeners are taken by value, so an implementation can keep them after the call returns.
    // Whatever their functions capture by reference has to live until the answer arrives.
    virtual void initialize(const std::string& gameId, bool testMode, SecondAdsInitializationListener listener) = 0;
    virtual void load(const std::string& placementId, SecondAdsLoadListener listener) = 0;
    virtual void show(const std::string& placementId, SecondAdsShowListener listener) = 0;
};

}  // namespace platform
