/*
 * Turns the --ads and --consent texts into settings, or throws a SettingsError that quotes the
 * rejected text. The ad settings start from their defaults and are overwritten item by item from
 * left to right, so an omitted key keeps its default and a repeated one takes its last value.
 */
#include "platform/sim/sim_settings.h"

#include <charconv>
#include <cmath>

namespace platform::sim {

namespace {

// `what` says in words what the key takes, for the one-sentence refusal.
double number(std::string_view key, std::string_view text, double high, const char* what) {
    double value = 0;
    auto end = text.data() + text.size();
    auto r = std::from_chars(text.data(), end, value);
    // The parse must use up the whole text, so "0.5s" is refused. from_chars also accepts "nan",
    // which would slip past both range comparisons, hence isfinite.
    if (text.empty() || r.ec != std::errc() || r.ptr != end || !std::isfinite(value) || value < 0 || value > high)
        throw SettingsError("--ads " + std::string(key) + " needs " + what + ", not \"" + std::string(text) + "\".");
    return value;
}

}  // namespace

AdNetworkSettings parseAdNetworkSettings(std::string_view text) {
    AdNetworkSettings s;
    while (!text.empty()) {
        std::string_view item = text.substr(0, text.find(','));
        // For "fill=0.8,test" the item has 8 characters, so the rest starts at 9. The last item is
        // as long as the text and ends the loop; one trailing comma does no harm, but an empty
        // item before another is refused below.
        text = item.size() < text.size() ? text.substr(item.size() + 1) : std::string_view();
        if (item == "test") {
            s.testLook = true;
            continue;
        }
        auto eq = item.find('=');
        if (eq == std::string_view::npos)
            throw SettingsError("--ads takes test or key=value pairs separated by commas, not \"" + std::string(item) +
                                "\".");
        std::string_view key = item.substr(0, eq), value = item.substr(eq + 1);
        if (key == "fill") s.fill = number(key, value, 1, "a share from 0 to 1");
        else if (key == "latency") s.latency = number(key, value, 3600, "a number of seconds up to 3600");
        else if (key == "seed") s.seed = static_cast<unsigned>(number(key, value, 4294967295.0, "a whole number"));
        else if (key == "fail") {
            if (value != "none" && value != "network" && value != "internal" && value != "invalid" &&
                value != "no-fill")
                throw SettingsError("--ads fail must be none, network, internal, invalid or no-fill, not \"" +
                                    std::string(value) + "\".");
            // An empty string means no forced failure, so a later "fail=none" undoes an earlier
            // fail.
            s.fail = value == "none" ? "" : std::string(value);
        } else {
            throw SettingsError("--ads knows fill, latency, fail and seed, not \"" + std::string(key) + "\".");
        }
    }
    return s;
}

ConsentRegion parseConsentRegion(std::string_view text) {
    if (text == "required") return ConsentRegion::Required;
    if (text == "not-required") return ConsentRegion::NotRequired;
    throw SettingsError("--consent must be required or not-required, not \"" + std::string(text) + "\".");
}

}  // namespace platform::sim
