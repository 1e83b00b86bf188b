#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform::sim {

// How the simulated ad networks behave: "fill=0.8,latency=0.5,fail=network",
// and "test" for plain labelled test ads instead of the game's own.
struct AdNetworkSettings {
    double fill = 1.0;      // share of loads that get an ad, 0..1
    double latency = 0.5;   // seconds from a request to its answer
    std::string fail;       // empty, or every load fails: network, internal, invalid, no-fill
    unsigned seed = 1;      // of the generator that decides each fill
    bool testLook = false;  // for debugging: the ads name their unit or edge
};

enum class ConsentRegion { Required, NotRequired };

// A setting that cannot be used; the message is one sentence.
class SettingsError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

AdNetworkSettings parseAdNetworkSettings(std::string_view text);
ConsentRegion parseConsentRegion(std::string_view text);

}  // namespace platform::sim
