/*
 * Tests the two components of a second ad network. AdsInitializer starts the SDK with the game id
 * of the running platform; InterstitialAdExample loads a placement on creation and, on ShowAd,
 * sets flag 150, asks for the show and at once loads again. AdScene has run a frame before a test
 * goes on, so load 0 is the creation's load. Each recorded request carries its listener, through
 * which a test plays the SDK's answers before it runs a frame and reads the log.
 */
#include <gtest/gtest.h>

#include "ad_scene.h"
#include "game/ad/ads_initializer.h"
#include "game/ad/interstitial_ad_example.h"

namespace {

using ad_testing::AdScene;
using game::InterstitialAdExample;
using platform::OsPlatform;

// The game ids are set in the scene, whereas the placement names are not, so the expected
// placements come from the component itself.
const char* kScene = R"(
    {"name": "Second", "components": [
        {"type": "AdsInitializer", "_androidGameId": "1111111", "_iOSGameId": "2222222"},
        {"type": "InterstitialAdExample"}]})";

struct PlatformCase {
    OsPlatform os;
    const char* gameId;
    const char* placement;
};

TEST(SecondNetworkTest, CreationPicksTheIdsOfTheRunningPlatformAndLogsNothing) {
    // Desktop expects the Android ids: of the three platforms, iOS is the one treated differently.
    for (const PlatformCase& c : {PlatformCase{OsPlatform::Android, "1111111", "Interstitial_Android"},
                                  PlatformCase{OsPlatform::IOS, "2222222", "Interstitial_iOS"},
                                  PlatformCase{OsPlatform::Desktop, "1111111", "Interstitial_Android"}}) {
        SCOPED_TRACE(c.placement);
        AdScene s(kScene, c.os);
        auto& second = s.game->platform.secondAds;
        ASSERT_EQ(second.initializations.size(), 1u);
        EXPECT_EQ(second.initializations[0].gameId, c.gameId);
        EXPECT_TRUE(second.initializations[0].testMode);
        ASSERT_EQ(second.loads.size(), 1u);
        EXPECT_EQ(second.loads[0].placementId, c.placement);
        // The creation's load is silent, while the load that ShowAd makes writes a "Loading Ad"
        // line.
        EXPECT_TRUE(s.log().lines().empty());
    }
}

TEST(SecondNetworkTest, ShowAdBeforeAnyLoadLogsShowThenLoadSetsFlag150AndLogsTheRefusal) {
    AdScene s(kScene);
    s.call<InterstitialAdExample>("ShowAd");
    auto& second = s.game->platform.secondAds;
    EXPECT_TRUE(game::keloFlagManager::Instance().flags[150]);
    // ShowAd does not wait for the load to be answered: load 0 is still open when the show is
    // asked for. The new load follows the show at once, whatever becomes of it.
    EXPECT_EQ(second.log.calls,
              (std::vector<std::string>{"second initialize 1111111 test", "second load Interstitial_Android",
                                        "second show Interstitial_Android", "second load Interstitial_Android"}));
    // Nothing was loaded, so the SDK is made to refuse the show.
    second.shows[0].listener.OnShowFailure("Interstitial_Android", platform::SecondAdsShowError::NOT_READY,
                                           "Placement not ready");
    s.game->frame();
    std::vector<std::string> lines;
    for (const auto& l : s.log().lines()) {
        // Even the refusal is logged as information, not as an error.
        EXPECT_FALSE(l.error) << l.text;
        lines.push_back(l.text);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"Showing Ad: Interstitial_Android", "Loading Ad: Interstitial_Android",
                                               "Error showing Ad Unit Interstitial_Android: NOT_READY - "
                                               "Placement not ready"}));
}

TEST(SecondNetworkTest, ShowAdTwiceAsksForTwoShowsAndTwoNewLoads) {
    AdScene s(kScene, OsPlatform::IOS);
    s.call<InterstitialAdExample>("ShowAd");
    s.call<InterstitialAdExample>("ShowAd");
    auto& second = s.game->platform.secondAds;
    EXPECT_EQ(second.shows.size(), 2u);
    // One load from the creation and one after each of the two shows.
    EXPECT_EQ(second.loads.size(), 3u);
    EXPECT_EQ(second.shows[1].placementId, "Interstitial_iOS");
    EXPECT_TRUE(game::keloFlagManager::Instance().flags[150]);
}

TEST(SecondNetworkTest, ListenerAnswersBecomeInformationLinesAndQuietOnesStayQuiet) {
    AdScene s(kScene);
    auto& second = s.game->platform.secondAds;
    // The same listener is given both outcomes, which a real start would not do, to check both
    // texts in one scene.
    second.initializations[0].listener.OnInitializationComplete();
    second.initializations[0].listener.OnInitializationFailed(platform::SecondAdsInitializationError::INVALID_ARGUMENT,
                                                              "bad game id");
    // A successful load writes no line, so the list below goes from the initialisation failure
    // straight to the load error.
    second.loads[0].listener.OnAdLoaded("Interstitial_Android");
    second.loads[0].listener.OnAdFailedToLoad("Interstitial_Android", platform::SecondAdsLoadError::NO_FILL, "no ad");
    // Handles the answers first, so their three lines stand ahead of the two that ShowAd writes.
    s.game->frame();
    s.call<InterstitialAdExample>("ShowAd");
    auto& show = second.shows[0].listener;
    // Start, click and completion of a show add nothing to the log; only its refusal, tested
    // above, has a line.
    show.OnShowStart("Interstitial_Android");
    show.OnShowClick("Interstitial_Android");
    show.OnShowComplete("Interstitial_Android", platform::SecondAdsShowCompletionState::COMPLETED);
    s.game->frame();
    std::vector<std::string> lines;
    for (const auto& l : s.log().lines()) lines.push_back(l.text);
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Second ad network initialization complete.",
                                        "Second ad network initialization failed: INVALID_ARGUMENT - bad game id",
                                        "Error loading Ad Unit: Interstitial_Android - NO_FILL - no ad",
                                        "Showing Ad: Interstitial_Android", "Loading Ad: Interstitial_Android"}));
}

// Listeners that only write the log are told even after their scene has gone.
TEST(SecondNetworkTest, AnswersAfterTheSceneWentAreStillLogged) {
    AdScene s(kScene);
    auto& second = s.game->platform.secondAds;
    s.call<InterstitialAdExample>("ShowAd");
    // Drops the two lines ShowAd wrote, so that only the late answers remain to compare.
    s.log().clear();
    s.game->world->destroy(s.game->object("Second"));
    // The object is gone after this frame, so the listeners below answer without their component.
    s.game->frame();
    second.initializations[0].listener.OnInitializationComplete();
    second.loads[0].listener.OnAdFailedToLoad("Interstitial_Android", platform::SecondAdsLoadError::TIMEOUT, "slow");
    second.shows[0].listener.OnShowFailure("Interstitial_Android", platform::SecondAdsShowError::NOT_READY, "not yet");
    s.game->frame();
    std::vector<std::string> lines;
    for (const auto& l : s.log().lines()) lines.push_back(l.text);
    // Each line consists of fixed words and the arguments of its answer, so it needs nothing from
    // the destroyed object.
    EXPECT_EQ(lines, (std::vector<std::string>{"Second ad network initialization complete.",
                                               "Error loading Ad Unit: Interstitial_Android - TIMEOUT - slow",
                                               "Error showing Ad Unit Interstitial_Android: NOT_READY - not yet"}));
}

}  // namespace
