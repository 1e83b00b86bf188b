#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device.h"
#include "platform/log.h"

namespace platform::sdl {

// Whether a link may go to the browser: an https link with a host and no
// spaces, control or shell characters. The game's settings only use such links.
bool isOpenableLink(std::string_view url);

// The language for a locale code from the system; no locale at all (as
// with LANG=C.UTF-8) is English.
Language languageOfSystemLocale(std::string_view locale);
// The first of SDL's preferred locales as "language-COUNTRY", or "".
std::string preferredLocale();
// SDL_GetPlatform's name to the platforms the game tells apart.
OsPlatform osPlatformOf(std::string_view sdlPlatform);
// SDL's per-user folder for the game's preferences (created if missing).
std::filesystem::path preferencesFolder();

// The device services on the desktop. Links go to the browser through
// SDL_OpenURL (which runs no shell) unless an opener is handed in (tests).
class SdlDevice final : public Device {
public:
    using Opener = std::function<bool(const std::string& url)>;

    SdlDevice(Log& log, Language language, OsPlatform platform, std::filesystem::path dataFolder,
              std::filesystem::path cacheFolder, Opener opener = nullptr);

    void openUrl(const std::string& url) override;
    Language systemLanguage() const override { return language_; }
    OsPlatform platform() const override { return platform_; }
    void quit() override { quit_ = true; }
    bool quitRequested() const override { return quit_; }
    std::filesystem::path dataFolder() const override { return data_; }
    std::filesystem::path cacheFolder() const override { return cache_; }

private:
    Log& log_;
    Language language_;
    OsPlatform platform_;
    std::filesystem::path data_;
    std::filesystem::path cache_;
    Opener opener_;
    bool quit_ = false;
};

}  // namespace platform::sdl
