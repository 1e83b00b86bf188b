/*
 * Converts locale codes to the game's languages, and platform names to and from their enum.
 * Locales are matched on a lowered, hyphenated copy, while platform names must match exactly.
 */
#include "platform/device.h"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {

std::string lowered(std::string_view text) {
    std::string out(text);
    // Taking unsigned char matters: tolower is undefined for negative values.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return c == '_' ? '-' : static_cast<char>(std::tolower(c)); });
    return out;
}

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

Language languageFromLocale(std::string_view locale) {
    std::string code = lowered(locale.substr(0, locale.find('.')));  // drop ".UTF-8"
    // Requiring the hyphen keeps longer codes such as "jav" out.
    if (code == "ja" || startsWith(code, "ja-")) return Language::Japanese;
    if (code == "ko" || startsWith(code, "ko-")) return Language::Korean;
    if (code == "en" || startsWith(code, "en-")) return Language::English;
    if (code == "zh") return Language::Chinese;
    if (startsWith(code, "zh-")) {
        // "zh_Hant_HK" becomes "zh-hant-hk" and matches by script; "zh-TW.UTF-8" becomes "zh-tw"
        // and matches by region. "zh-Hans-HK" matches neither, so it is Simplified.
        if (code.find("hant") != std::string::npos || code == "zh-tw" || code == "zh-hk" || code == "zh-mo")
            return Language::ChineseTraditional;
        return Language::ChineseSimplified;
    }
    return Language::Other;
}

// On false, out keeps its earlier value.
bool parseOsPlatform(std::string_view name, OsPlatform& out) {
    if (name == "android") out = OsPlatform::Android;
    else if (name == "ios") out = OsPlatform::IOS;
    else if (name == "desktop") out = OsPlatform::Desktop;
    else return false;
    return true;
}

std::string_view osPlatformName(OsPlatform platform) {
    switch (platform) {
        case OsPlatform::Android: return "android";
        case OsPlatform::IOS: return "ios";
        case OsPlatform::Desktop: break;
    }
    return "desktop";
}

}  // namespace platform
