#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

enum class Language { Japanese, Korean, ChineseTraditional, ChineseSimplified, Chinese, English, Other };
enum class OsPlatform { Desktop, Android, IOS };

// Maps a locale or language code ("ja", "ko-KR", "zh-TW", "zh_Hant", "en-US")
// to the languages the game tells apart. An empty or unknown code is Other.
Language languageFromLocale(std::string_view locale);
// "android", "ios" or "desktop"; anything else is rejected.
bool parseOsPlatform(std::string_view name, OsPlatform& out);
std::string_view osPlatformName(OsPlatform platform);

// What the game asks of the device besides input, audio and drawing.
class Device {
public:
    virtual ~Device() = default;
    virtual void openUrl(const std::string& url) = 0;
    virtual Language systemLanguage() const = 0;
    virtual OsPlatform platform() const = 0;
    virtual void quit() = 0;
    virtual bool quitRequested() const = 0;
    // The user's data folder (preferences) and the app's temporary cache folder.
    virtual std::filesystem::path dataFolder() const = 0;
    virtual std::filesystem::path cacheFolder() const = 0;
};

}  // namespace platform
