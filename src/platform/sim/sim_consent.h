#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/consent.h"
#include "platform/display.h"
#include "platform/sim/overlay_drawing.h"
#include "platform/sim/sim_network.h"

namespace platform::sim {

// The consent SDK on the desktop. Where consent is required and no answer
// is stored yet, the form is a dialog over the game; the answer goes to a
// small file in the data folder and decides can-request-ads from then on.
class SimConsent final : public Consent, public Overlay {
public:
    SimConsent(SimNetwork& network, ConsentRegion region, std::filesystem::path answerFile);

    void requestConsentInfoUpdate(const ConsentRequestParameters& parameters, ConsentCallback done) override;
    void loadAndShowConsentFormIfRequired(ConsentCallback done) override;
    bool canRequestAds() const override;

    void draw(DisplayList& list) override;
    bool tap(float x, float y) override;
    bool covers(float x, float y) const override;

    bool formShowing() const { return static_cast<bool>(pendingForm_); }
    static Box agreeButton() { return {-220, -200, 380, 140}; }
    static Box declineButton() { return {220, -200, 380, 140}; }

private:
    void answer(bool agreed);

    SimNetwork& network_;
    ConsentRegion region_;
    std::filesystem::path answerFile_;
    std::optional<bool> agreed_;  // the stored answer, if any
    ConsentCallback pendingForm_;
};

}  // namespace platform::sim
