#include "platform/sim/sim_consent.h"

#include "platform/files.h"

namespace platform::sim {

namespace {

const char* kAgreed = "consent=granted\n";
const char* kDeclined = "consent=denied\n";

// Only the first line counts, and it is short: a few bytes are enough to tell.
std::optional<bool> readAnswer(const std::filesystem::path& file) {
    constexpr std::size_t kLongestAnswer = 16;
    std::optional<std::string> text = readFileStart(file, kLongestAnswer);
    if (!text) return std::nullopt;
    std::string line = text->substr(0, text->find('\n')) + "\n";
    if (line == kAgreed) return true;
    if (line == kDeclined) return false;
    return std::nullopt;  // anything else counts as never asked
}

}  // namespace

SimConsent::SimConsent(SimNetwork& network, ConsentRegion region, std::filesystem::path answerFile)
    : network_(network), region_(region), answerFile_(std::move(answerFile)), agreed_(readAnswer(answerFile_)) {}

void SimConsent::requestConsentInfoUpdate(const ConsentRequestParameters& parameters, ConsentCallback done) {
    network_.trace(std::string("consent update") + (parameters.tagForUnderAgeOfConsent ? " under-age" : ""));
    bool offline = network_.settings().fail == "network";
    network_.later([this, done, offline] {
        if (offline) {
            network_.trace("consent update failed");
            done(FormError{2, "The consent server cannot be reached."});
            return;
        }
        done(std::nullopt);
    });
}

void SimConsent::loadAndShowConsentFormIfRequired(ConsentCallback done) {
    if (region_ == ConsentRegion::NotRequired || agreed_) {
        network_.trace("consent form not required");
        network_.soon([done] { done(std::nullopt); });
        return;
    }
    // A second request while the dialog is up takes it over: its asker is the one still waiting.
    if (!pendingForm_) network_.trace("consent form shown");
    pendingForm_ = std::move(done);
}

bool SimConsent::canRequestAds() const { return region_ == ConsentRegion::NotRequired || agreed_.value_or(false); }

void SimConsent::answer(bool agreed) {
    agreed_ = agreed;
    network_.trace(std::string("consent answer ") + (agreed ? "granted" : "denied"));
    std::string text = agreed ? kAgreed : kDeclined;
    if (!writeFileAtomically(answerFile_, std::vector<std::uint8_t>(text.begin(), text.end())))
        network_.trace("consent answer not stored " + answerFile_.string());
    ConsentCallback done = std::exchange(pendingForm_, nullptr);
    network_.soon([done] { done(std::nullopt); });
}

void SimConsent::draw(DisplayList& list) {
    if (!formShowing()) return;
    addBox(list, {0, 0, kCanvasWidth, kCanvasHeight}, {0, 0, 0, 0.6f});
    addBox(list, {0, 0, 960, 760}, {0.97f, 0.97f, 0.95f, 1});
    const Rgba ink{0.1f, 0.1f, 0.1f, 1};
    addLabel(list, "Your privacy", 0, 260, 64, ink);
    addLabel(list, "This game shows ads. May they be", 0, 130, 40, ink);
    addLabel(list, "chosen with data about you?", 0, 70, 40, ink);
    addButton(list, agreeButton(), "Consent", {0.25f, 0.6f, 0.35f, 1});
    addButton(list, declineButton(), "Do not consent", {0.6f, 0.3f, 0.3f, 1});
}

// The dialog is modal: it takes every tap while it is up.
// The form, while it shows, takes every tap.
bool SimConsent::covers(float, float) const { return formShowing(); }

bool SimConsent::tap(float x, float y) {
    if (!formShowing()) return false;
    if (agreeButton().contains(x, y)) answer(true);
    else if (declineButton().contains(x, y)) answer(false);
    return true;
}

}  // namespace platform::sim
