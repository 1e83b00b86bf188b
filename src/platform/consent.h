#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

// The consent SDK: it keeps the user's answer itself and decides whether a
// consent form must be shown. Callbacks may come from the SDK's own thread.

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

struct FormError {
    int errorCode = 0;
    std::string message;
    std::string text() const { return "code " + std::to_string(errorCode) + ": " + message; }
};

using ConsentCallback = std::function<void(std::optional<FormError> error)>;

class Consent {
public:
    virtual ~Consent() = default;
    virtual void requestConsentInfoUpdate(const ConsentRequestParameters& parameters, ConsentCallback done) = 0;
    // Shows the form only when the stored state requires one; `done` runs when
    // it was dismissed, or at once when none was needed.
    virtual void loadAndShowConsentFormIfRequired(ConsentCallback done) = 0;
    virtual bool canRequestAds() const = 0;
};

}  // namespace platform
