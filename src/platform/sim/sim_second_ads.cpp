/*
 * Plays a full-screen ad network whose answers all travel through the shared SimNetwork: start-up
 * and loads wait for the latency, while show, click and close events go out through soon(). A
 * successful load puts its placement into loaded_, show() takes it out, and from then on a
 * non-empty showing_ makes the ad draw itself and take every tap until the close button is hit.
 * Start-up and load answers capture this, so the object must live until they have run.
 */
#include "platform/sim/sim_second_ads.h"

namespace platform::sim {

namespace {

// Kinds not listed, "no-fill" among them, come out as NO_FILL.
SecondAdsLoadError secondLoadError(const std::string& failure) {
    if (failure == "network") return SecondAdsLoadError::TIMEOUT;
    if (failure == "internal") return SecondAdsLoadError::INTERNAL_ERROR;
    if (failure == "invalid") return SecondAdsLoadError::INVALID_ARGUMENT;
    return SecondAdsLoadError::NO_FILL;
}

}  // namespace

void SimSecondAds::initialize(const std::string& gameId, bool testMode, SecondAdsInitializationListener listener) {
    network_.trace("second initialize " + gameId + (testMode ? " test" : ""));
    // Settled at the call, not when the answer arrives. Only "network" stops start-up; "internal"
    // and "invalid" let it succeed and then fail the loads.
    bool fails = gameId.empty() || network_.settings().fail == "network";
    network_.later([this, listener, fails, gameId] {
        if (fails) {
            network_.trace("second initialize failed");
            // A listener may leave callbacks unset, and calling an empty std::function would
            // throw, hence the test before each call.
            if (listener.OnInitializationFailed)
                listener.OnInitializationFailed(gameId.empty() ? SecondAdsInitializationError::INVALID_ARGUMENT
                                                               : SecondAdsInitializationError::INTERNAL_ERROR,
                                                gameId.empty() ? "No game id." : "The network cannot be reached.");
            return;
        }
        initialized_ = true;
        network_.trace("second initialized");
        if (listener.OnInitializationComplete) listener.OnInitializationComplete();
    });
}

void SimSecondAds::load(const std::string& placementId, SecondAdsLoadListener listener) {
    network_.trace("second load " + placementId);
    // Drawn at the request, so the random sequence follows the order of load() calls.
    auto outcome = network_.drawLoadOutcome();
    network_.later([this, placementId, listener, outcome] {
        if (outcome) {
            network_.trace("second failed " + placementId);
            if (listener.OnAdFailedToLoad)
                listener.OnAdFailedToLoad(placementId, secondLoadError(*outcome), "Simulated " + *outcome + ".");
            return;
        }
        // Stored before the callback, so a listener can call show() straight from OnAdLoaded. As a
        // set, it holds a placement loaded twice only once, good for one show.
        loaded_.insert(placementId);
        network_.trace("second loaded " + placementId);
        if (listener.OnAdLoaded) listener.OnAdLoaded(placementId);
    });
}

// Changes no state: a refused show leaves the running ad and the loaded placements as they were,
// and the listener hears of it without the latency.
void SimSecondAds::refuse(const SecondAdsShowListener& listener, const std::string& placementId,
                          SecondAdsShowError error, const std::string& message) {
    network_.trace("second show " + placementId + " refused " + std::string(errorName(error)));
    network_.soon([listener, placementId, error, message] {
        if (listener.OnShowFailure) listener.OnShowFailure(placementId, error, message);
    });
}

void SimSecondAds::show(const std::string& placementId, SecondAdsShowListener listener) {
    if (!initialized_) return refuse(listener, placementId, SecondAdsShowError::NOT_INITIALIZED, "Not initialized.");
    if (showing()) return refuse(listener, placementId, SecondAdsShowError::ALREADY_SHOWING, "An ad is showing.");
    // erase() returns 0 for a placement that is not loaded and otherwise uses it up, so the next
    // show needs a new load. It comes after the other checks so that their refusals do not cost a
    // loaded ad.
    if (!loaded_.erase(placementId))
        return refuse(listener, placementId, SecondAdsShowError::NOT_READY, "Placement not ready.");
    showing_ = placementId;
    // Built once per show and copied into each frame's list. shows_ advances only with the house
    // look, giving 0, 1, 2 and so on.
    showingItems_ = network_.settings().testLook ? testInterstitial("Second network test ad", placementId,
                                                                    closeButton(), {0.22f, 0.12f, 0.26f, 1})
                                                 : houseInterstitial(shows_++);
    showListener_ = listener;
    network_.trace("second show " + placementId);
    network_.soon([listener, placementId] {
        if (listener.OnShowStart) listener.OnShowStart(placementId);
    });
}

void SimSecondAds::draw(DisplayList& list) {
    if (showing()) list.items.insert(list.items.end(), showingItems_.begin(), showingItems_.end());
}

Box SimSecondAds::closeButton() const {
    return network_.settings().testLook ? Box{380, -820, 240, 120} : kHouseAdClose;
}

bool SimSecondAds::covers(float, float) const { return showing(); }

bool SimSecondAds::tap(float x, float y) {
    if (!showing()) return false;
    // Copied first, because closing clears showing_ while the queued callback still needs the id.
    std::string placementId = showing_;
    SecondAdsShowListener listener = showListener_;
    if (closeButton().contains(x, y)) {
        // Cleared before completion is reported, so the listener can show another ad from
        // OnShowComplete.
        showing_.clear();
        network_.trace("second close " + placementId);
        network_.soon([listener, placementId] {
            if (listener.OnShowComplete) listener.OnShowComplete(placementId, SecondAdsShowCompletionState::COMPLETED);
        });
    } else {
        // A click leaves the ad up, so each further tap outside the button reports another.
        network_.trace("second click " + placementId);
        network_.soon([listener, placementId] {
            if (listener.OnShowClick) listener.OnShowClick(placementId);
        });
    }
    return true;
}

}  // namespace platform::sim
