/*
 * Checks the parts of the SDL device layer that turn outside input into the game's own terms:
 * locale names into languages, platform names into platforms, and links into calls of a browser
 * function. The link tests hand SdlDevice a lambda in place of a real browser, so they see what
 * would be opened and can make opening fail. One test compares the data folder SDL gives with the
 * one a headless run computes, under a temporary XDG_DATA_HOME.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/session.h"
#include "platform/headless/headless_platform.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/sdl_libraries.h"
#include "support/temp_dir.h"

namespace {

using platform::Language;

TEST(SdlDeviceTest, SystemLocalesMapToTheLanguagesTheGameTellsApart) {
    struct Case {
        const char* locale;
        Language language;
    };
    // For Chinese, a region (TW, HK, CN) or a script (Hant, Hans) decides the variant, and "zh"
    // alone stays undecided as Chinese. Hyphen and underscore both separate. An empty name and the
    // C locale count as English, whereas a language the game does not tell apart, such as French,
    // is Other.
    const Case cases[] = {
        {"ja", Language::Japanese},
        {"ja-JP", Language::Japanese},
        {"ko_KR", Language::Korean},
        {"zh-TW", Language::ChineseTraditional},
        {"zh_HK", Language::ChineseTraditional},
        {"zh-Hant", Language::ChineseTraditional},
        {"zh-Hant-TW", Language::ChineseTraditional},
        {"zh-CN", Language::ChineseSimplified},
        {"zh-Hans", Language::ChineseSimplified},
        {"zh", Language::Chinese},
        {"en-US", Language::English},
        {"fr-FR", Language::Other},
        {"", Language::English},
        {"C", Language::English},
        {"C.UTF-8", Language::English},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::sdl::languageOfSystemLocale(c.locale), c.language) << c.locale;
}

TEST(SdlDeviceTest, OnlyPlainHttpsLinksReachTheBrowser) {
    platform::CapturedLog log;
    std::vector<std::string> opened;
    platform::sdl::SdlDevice device(log, Language::English, platform::OsPlatform::Desktop, "/tmp", "/tmp/cache",
                                    [&](const std::string& url) {
                                        opened.push_back(url);
                                        return true;
                                    });
    // Query and fragment characters such as ?, =, & and # have to pass.
    const std::vector<std::string> accepted = {
        "https://example.com/privacy/en/",
        "https://www.youtube.com/channel/abc?sub_confirmation=1",
        "https://example.com/a?x=1&y=2#top",
    };
    // Refused are other schemes, links without a host, and links holding a space, a line break or
    // characters with a meaning in a shell.
    const std::vector<std::string> refused = {
        "http://example.com/",
        "file:///etc/passwd",
        "https://example.com/;rm -rf ~",
        "https://example.com/$(id)",
        "https://example.com/`id`",
        "https://example.com/a|b",
        "https://example.com/a b",
        "https://example.com/\nsecond",
        "https://",
        "https:///etc",
        "javascript:alert(1)",
        "",
    };
    for (const auto& url : accepted) device.openUrl(url);
    for (const auto& url : refused) device.openUrl(url);
    // Equality of the whole lists also shows that links arrive unaltered and in order. Each
    // refusal adds one log line and an opened link adds none.
    EXPECT_EQ(opened, accepted);
    EXPECT_EQ(log.lines().size(), refused.size());
}

TEST(SdlDeviceTest, AFailedOpenIsOneLogLine) {
    platform::CapturedLog log;
    platform::sdl::SdlDevice device(log, Language::English, platform::OsPlatform::Desktop, "/tmp", "/tmp/cache",
                                    [](const std::string&) { return false; });
    device.openUrl("https://example.com/");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.lines()[0].error);
}

TEST(SdlDeviceTest, WindowAndHeadlessRunsKeepTheirDataInTheSameFolder) {
    testing_support::TempDir home;
    const char* old = std::getenv("XDG_DATA_HOME");
    // Kept as a copy because the setenv below may invalidate old, which from then on serves only
    // to tell set from unset.
    std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    std::filesystem::path sdlFolder;
    {
        // The folder is asked for while the libraries are up; the path outlives them.
        platform::sdl::SdlLibraries libraries(0);
        sdlFolder = platform::sdl::preferencesFolder();
    }
    std::filesystem::path headless = app::dataFolder(app::Options{});
    // Unset is restored as unset, not as an empty value, so that later tests find the environment
    // as it was.
    if (old) ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(sdlFolder, headless);
    EXPECT_EQ(headless, home.path() / "kelo" / "roomescape");
}

TEST(SdlDeviceTest, SdlPlatformNamesMapToThePlatforms) {
    // These are the strings SDL_GetPlatform returns.
    EXPECT_EQ(platform::sdl::osPlatformOf("Android"), platform::OsPlatform::Android);
    EXPECT_EQ(platform::sdl::osPlatformOf("iOS"), platform::OsPlatform::IOS);
    EXPECT_EQ(platform::sdl::osPlatformOf("Linux"), platform::OsPlatform::Desktop);
}

}  // namespace
