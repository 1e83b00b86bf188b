/*
 * Connects the game to the system through SDL: its language, platform, preferences folder and
 * browser. The free functions turn SDL's answers into the game's own types and copy its strings
 * before freeing them. SdlDevice passes a link to its opener only after isOpenableLink() accepts
 * it, and logs refusals and failures.
 */
#include "platform/sdl/sdl_device.h"

#include <SDL.h>

#include <string>

namespace platform::sdl {

bool isOpenableLink(std::string_view url) {
    constexpr std::string_view scheme = "https://";
    if (url.substr(0, scheme.size()) != scheme || url.size() == scheme.size() || url[scheme.size()] == '/')
        return false;
    // SDL hands the link to xdg-open as one argument; these characters have no
    // place in the game's links and would mean something to a shell.
    constexpr std::string_view refused = " \"'`;|$<>\\{}^";
    // Without the cast, bytes above 0x7f could be negative where char is signed, and UTF-8 letters
    // would be refused as control characters.
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x21 || c == 0x7f || refused.find(c) != std::string_view::npos)
            return false;
    return true;
}

// The encoding is cut off first, so "de_DE.UTF-8" is looked up as "de_DE", and "C.UTF-8" counts as
// "C" and gives English.
Language languageOfSystemLocale(std::string_view locale) {
    std::string_view code = locale.substr(0, locale.find('.'));
    if (code.empty() || code == "C" || code == "POSIX") return Language::English;
    return languageFromLocale(code);
}

// Takes the first entry, the one the user prefers most: "de" with country "DE" gives "de-DE".
// Empty if SDL knows none.
std::string preferredLocale() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return {};
    std::string out;
    if (locales[0].language) {
        out = locales[0].language;
        if (locales[0].country) out += std::string("-") + locales[0].country;
    }
    SDL_free(locales);
    return out;
}

OsPlatform osPlatformOf(std::string_view sdlPlatform) {
    if (sdlPlatform == "Android") return OsPlatform::Android;
    if (sdlPlatform == "iOS") return OsPlatform::IOS;
    return OsPlatform::Desktop;
}

std::filesystem::path preferencesFolder() {
    char* path = SDL_GetPrefPath("kelo", "roomescape");
    if (!path) return {};
    std::filesystem::path out = std::filesystem::path(path).lexically_normal();
    SDL_free(path);
    // SDL's path ends in a separator, which leaves the filename empty; parent_path() then strips
    // just that, turning "a/b/" into "a/b".
    if (!out.has_filename()) out = out.parent_path();
    return out;
}

SdlDevice::SdlDevice(Log& log, Language language, OsPlatform platform, std::filesystem::path dataFolder,
                     std::filesystem::path cacheFolder, Opener opener)
    : log_(log),
      language_(language),
      platform_(platform),
      data_(std::move(dataFolder)),
      cache_(std::move(cacheFolder)),
      opener_(opener ? std::move(opener)
                     : Opener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; })) {}

void SdlDevice::openUrl(const std::string& url) {
    if (!isOpenableLink(url)) {
        // A refused link may carry line breaks; the log keeps one line per message.
        std::string shown = url;
        for (char& c : shown)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
        log_.error("The link \"" + shown + "\" is not opened: only plain https links are.");
        return;
    }
    if (!opener_(url)) log_.error("The link " + url + " cannot be opened: " + SDL_GetError());
}

}  // namespace platform::sdl
