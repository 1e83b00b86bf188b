/*
 * Tests two interstitial components against a scripted ads SDK: AdmobBG shows its ad on a return
 * from the background, AdmobOP when its LoadTo operation runs. A test answers a recorded load with
 * fill(i) or fail(i), i counting the loads in the order they were asked for, and then runs a frame
 * so that the component receives the answer. Delays are read from the trace, which notes when
 * covers appear or go and when an ad is shown. The last test takes the SDKs away and checks which
 * steps report it.
 */
#include <gtest/gtest.h>

#include <thread>

#include "ad_scene.h"
#include "game/ad/admob_bg.h"
#include "game/ad/admob_op.h"

namespace {

using ad_testing::AdScene;
using game::AdmobBG;
using game::AdmobOP;

// One and a half frames at 60 per second, 0.025 s: a delayed step runs on a frame, so it can come
// up to a frame after its due time.
constexpr double kTolerance = 1.5 / 60;

const char* kBgScene = R"(
    {"name": "Load1", "active": false},
    {"name": "Ads", "components": [{"type": "AdmobBG", "Load1": "Load1", "_adUnitId": "bg-unit"}]})";

const char* kOpScene = R"(
    {"name": "KURO", "active": false},
    {"name": "Ads", "components": [{"type": "AdmobOP", "KURO": "KURO", "_adUnitId": "op-unit"}]})";

// AdmobBG with its first load answered by an ad.
struct HoldingAd : AdScene {
    // The frame after the fill hands the ad to the component, so the first return in a test
    // already finds one to show.
    HoldingAd() : AdScene(kBgScene) {
        ad = ads().fill(0);
        game->frame();
    }
    // Shared ownership keeps the ad readable after the component has dropped it, which the checks
    // of destroyed and shows rely on.
    std::shared_ptr<platform::ScriptedInterstitial> ad;
};

TEST(AdmobBGTest, CreationSetsThePauseOptionClearsFlag2AndLoadsWithItsUnit) {
    testing_support::TempDir dir;
    dir.write("ads.json", R"({"objects": [
        {"name": "Gd", "components": [{"type": "GdManager", "flags": [false, false, true]}]},
        {"name": "Load1"},
        {"name": "Ads", "components": [{"type": "AdmobBG", "Load1": "Load1", "_adUnitId": "bg-unit"}]}]})");
    testing_support::TestGame game(dir.path());
    game.world->loadScene("ads");
    // No frame has run yet, so everything checked here happens while the scene loads. The scene
    // starts flag 2 as true; finding it false shows that creation cleared it.
    EXPECT_EQ(game.platform.ads.iOSAppPauseOnBackground, true);
    EXPECT_FALSE(game::GdManager::Instance().flags[2]);
    ASSERT_EQ(game.platform.ads.loads.size(), 1u);
    EXPECT_EQ(game.platform.ads.loads[0].adUnitId, "bg-unit");
    EXPECT_EQ(game.platform.log.count("Loading the interstitial ad."), 1u);
}

TEST(AdmobBGTest, WithoutGdManagerNoLoadStarts) {
    testing_support::TempDir dir;
    dir.write("ads.json", R"({"objects": [
        {"name": "Ads", "components": [{"type": "AdmobBG", "_adUnitId": "bg-unit"}]}]})");
    testing_support::TestGame game(dir.path());
    game.world->loadScene("ads");
    EXPECT_TRUE(game.platform.ads.loads.empty());
    EXPECT_EQ(game.platform.log.count("GdManageris nothing"), 1u);
}

TEST(AdmobBGTest, ReturnBeforeTheFirstLoadAnsweredOnlyStartsASecondLoad) {
    AdScene s(kBgScene);
    s.backAndForth();
    // Runs past the 0.5 s at which a full show sequence ends, so a cover would have left its mark
    // in the trace; timeOf gives -1 for an event that never came.
    s.game->runFor(0.6);
    EXPECT_EQ(s.calls(), (std::vector<std::string>{"load interstitial bg-unit", "load interstitial bg-unit"}));
    EXPECT_EQ(s.game->trace.timeOf("show", "Load1"), -1);
}

TEST(AdmobBGTest, ReturnWithAShowableAdCoversShowsAndUncoversOnTime) {
    HoldingAd s;
    // Taken before the return, so the delays below also include the frame that backAndForth runs.
    // The sequence is cover at 0.1 s, ad at 0.2 s, cover gone at 0.5 s.
    double back = s.game->world->preciseTime();
    s.backAndForth();
    s.game->runFor(0.7);
    EXPECT_NEAR(s.game->trace.timeOf("show", "Load1") - back, 0.1, kTolerance);
    EXPECT_NEAR(s.game->trace.timeOf("ad", "show interstitial bg-unit") - back, 0.2, kTolerance);
    EXPECT_NEAR(s.game->trace.timeOf("hide", "Load1") - back, 0.5, kTolerance);
    EXPECT_EQ(s.ad->shows, 1);
    EXPECT_EQ(s.ads().loads.size(), 1u);  // the shown ad stays held until the next return
    EXPECT_FALSE(s.ad->destroyed);
    EXPECT_FALSE(s.gdFlag2());
}

TEST(AdmobBGTest, Flag2SkipsOneReturnDestroyingTheHeldAdAndTheNextReturnShowsTheNewOne) {
    HoldingAd s;
    // gdFlag2 returns a vector<bool> proxy, so this assignment writes into the flag store itself.
    s.gdFlag2() = true;
    s.backAndForth();
    s.game->runFor(0.6);
    EXPECT_EQ(s.ad->shows, 0);
    EXPECT_TRUE(s.ad->destroyed);
    // The skipped return uses the flag up, which is why the next one shows an ad again.
    EXPECT_FALSE(s.gdFlag2());
    ASSERT_EQ(s.ads().loads.size(), 2u);
    EXPECT_EQ(s.game->trace.timeOf("show", "Load1"), -1);

    // Load 0 gave the destroyed ad; load 1 is the replacement asked for by the skipped return.
    auto next = s.ads().fill(1);
    s.game->frame();
    s.backAndForth();
    // Enough for the show at 0.2 s, though not for the cover's removal at 0.5 s.
    s.game->runFor(0.3);
    EXPECT_EQ(next->shows, 1);
}

TEST(AdmobBGTest, ReturnAfterTheAdWasShownLoadsAFreshOne) {
    HoldingAd s;
    s.backAndForth();
    s.game->runFor(0.6);
    // The held ad has been shown once and cannot be shown again, so this return destroys it and
    // asks for another.
    s.backAndForth();
    EXPECT_TRUE(s.ad->destroyed);
    EXPECT_EQ(s.ads().loads.size(), 2u);
    EXPECT_EQ(s.ad->shows, 1);
}

TEST(AdmobBGTest, GoingToTheBackgroundChangesNothing) {
    HoldingAd s;
    s.gdFlag2() = true;
    // A copy, since calls() refers to the live log, which would otherwise be compared with itself.
    auto before = s.calls();
    s.game->world->applicationPause(true);
    s.game->runFor(0.6);
    EXPECT_EQ(s.calls(), before);
    EXPECT_TRUE(s.gdFlag2());
    // With nothing left in the scheduler, no delayed step can act after the 0.6 s either.
    EXPECT_EQ(s.game->world->scheduler().pendingCount(), 0u);
}

TEST(AdmobBGTest, LoadFailureLogsOneErrorLineAndTheNextReturnOnlyLoads) {
    struct Case {
        std::optional<platform::LoadAdError> error;
        std::string line;
    };
    // With no error the line ends after the colon; with one, the code and message follow, as in
    // "code 3: No fill."
    for (const Case& c : {Case{std::nullopt, "interstitial ad failed to load an ad with error : "},
                          Case{platform::LoadAdError{3, "No fill."},
                               "interstitial ad failed to load an ad with error : code 3: No fill."}}) {
        AdScene s(kBgScene);
        s.ads().fail(0, c.error);
        s.game->frame();
        ASSERT_EQ(s.log().count(c.line), 1u) << c.line;
        EXPECT_TRUE(s.log().lines().back().error);
        s.backAndForth();
        s.game->runFor(0.6);
        // The creation's load and one from the return. The failure left no ad behind, so there is
        // nothing to cover or show.
        EXPECT_EQ(s.ads().loads.size(), 2u);
        EXPECT_EQ(s.game->trace.timeOf("show", "Load1"), -1);
    }
}

TEST(AdmobBGTest, LoadedLineEndsAtTheColonWhenTheAdHasNoResponse) {
    AdScene s(kBgScene);
    s.ads().fill(0, "");
    s.game->frame();
    EXPECT_EQ(s.log().count("Interstitial ad loaded with response : "), 1u);
}

// Two returns before any answer leave two loads in flight; the component
// still ends with one ad, and the other is destroyed rather than left behind.
TEST(AdmobBGTest, TwoLoadsInFlightKeepTheLaterAdAndDestroyTheEarlier) {
    AdScene s(kBgScene);
    s.backAndForth();
    // Load 0 comes from the creation, load 1 from the return. Both answers are handled in the same
    // frame in this order, so the second finds the first ad held and destroys it.
    auto first = s.ads().fill(0);
    auto second = s.ads().fill(1);
    s.game->frame();
    EXPECT_TRUE(first->destroyed);
    EXPECT_FALSE(second->destroyed);
    s.backAndForth();
    s.game->runFor(0.3);
    EXPECT_EQ(second->shows, 1);
    EXPECT_EQ(first->shows, 0);
}

TEST(AdmobBGTest, AnAnswerFromAnotherThreadLandsAtTheNextFrame) {
    AdScene s(kBgScene);
    std::shared_ptr<platform::ScriptedInterstitial> ad;
    std::thread([&] { ad = s.ads().fill(0); }).join();
    // The answer has arrived, but the component's log line is written on the main thread during
    // the next frame.
    EXPECT_EQ(s.log().count("Interstitial ad loaded with response : scripted fill"), 0u);
    s.game->frame();
    EXPECT_EQ(s.log().count("Interstitial ad loaded with response : scripted fill"), 1u);
    s.backAndForth();
    s.game->runFor(0.3);
    EXPECT_EQ(ad->shows, 1);
}

TEST(AdmobBGTest, AnAnswerFromAnotherThreadAfterTheComponentWentTouchesNothing) {
    AdScene s(kBgScene);
    s.game->world->destroy(s.game->component<AdmobBG>());
    s.game->frame();  // its memory is gone after this frame
    std::shared_ptr<platform::ScriptedInterstitial> ad;
    // Both kinds of answer are tried on load 0, since success and failure each reach back towards
    // the destroyed component.
    std::thread([&] { ad = s.ads().fill(0); }).join();
    std::thread([&] { s.ads().fail(0, platform::LoadAdError{1, "late"}); }).join();
    s.game->frames(2);
    EXPECT_EQ(s.log().lines().size(), 1u);  // only the "Loading" line of the creation
}

TEST(AdmobOPTest, LoadToWithoutAnAdDoesNothing) {
    AdScene s(kOpScene);
    EXPECT_EQ(s.ads().iOSAppPauseOnBackground, true);
    s.call<AdmobOP>("LoadTo");
    // Twice the half second LoadTo waits before a show, so a show wrongly scheduled would have
    // run.
    s.game->runFor(1);
    EXPECT_FALSE(s.game->object("KURO").activeSelf());
    EXPECT_EQ(s.ads().loads.size(), 1u);
    EXPECT_EQ(s.game->world->scheduler().pendingCount(), 0u);
}

TEST(AdmobOPTest, LoadToShowsTheCoverAndHalfASecondLaterTheAdTwiceWhenTappedTwice) {
    AdScene s(kOpScene);
    auto ad = s.ads().fill(0);
    s.game->frame();
    double first = s.game->world->preciseTime();
    s.call<AdmobOP>("LoadTo");
    s.game->runFor(0.2);
    s.call<AdmobOP>("LoadTo");  // the ad is not shown yet, so it can still be shown
    EXPECT_TRUE(s.game->object("KURO").activeSelf());
    EXPECT_EQ(ad->shows, 0);
    // Each tap schedules its own show: due at 0.5 s and about 0.7 s after the first tap, both
    // within this second. The time checked below is that of the earlier one.
    s.game->runFor(1);
    EXPECT_EQ(ad->shows, 2);
    EXPECT_NEAR(s.game->trace.timeOf("ad", "show interstitial op-unit") - first, 0.5, kTolerance);
    EXPECT_TRUE(s.game->object("KURO").activeSelf());  // never hidden by the component
    EXPECT_EQ(s.ads().loads.size(), 1u);
}

TEST(AdmobOPTest, ReturnsFromTheBackgroundDoNotReloadTheOpeningAd) {
    AdScene s(kOpScene);
    // Unlike AdmobBG, this component leaves its load alone on a return, so the creation's load
    // stays the only one.
    s.backAndForth();
    s.game->runFor(0.6);
    EXPECT_EQ(s.ads().loads.size(), 1u);
}

// A platform that is not bound to the SDKs yet: each step that needs one
// stops with one error line, and the game runs on.
TEST(AdsWithoutSdkTest, EachStepThatNeedsAMissingSdkLogsOneErrorLine) {
    testing_support::TempDir dir;
    // GdManager is included because AdmobBG starts no load without it.
    dir.write("ads.json", R"({"objects": [
        {"name": "Gd", "components": [{"type": "GdManager", "flags": [false, false, false]}]},
        {"name": "Ads", "components": [{"type": "AdmobBG"}, {"type": "AdmobHeader"}, {"type": "GdprDoui"},
                                       {"type": "AdsInitializer"}]}]})");
    // The world is built by hand here, since the SDK pointers must be null before the scene loads.
    platform::HeadlessPlatform headless;
    platform::Services services = headless.services();
    services.ads = nullptr;
    services.consent = nullptr;
    services.secondAds = nullptr;
    engine::SceneLibrary library(dir.path());
    engine::World world(services, &library);
    world.loadScene("ads");
    // A frame of zero length is enough to run the start steps.
    world.frame(0);
    world.applicationPause(false);
    world.frame(1.0f / 60);
    std::vector<std::string> errors;
    // Keeps the text up to the first space, which is the component and step; a line without a
    // space is kept whole.
    for (const auto& line : headless.log.lines())
        if (line.error) errors.push_back(line.text.substr(0, line.text.find(' ')));
    // Awake steps run during loadScene, start steps in the first frame and pause steps on the
    // return, so the lines come in these three groups.
    EXPECT_EQ(errors,
              (std::vector<std::string>{"AdmobBG.awake", "AdsInitializer.awake", "AdmobHeader.start", "GdprDoui.start",
                                        "AdmobBG.onApplicationPause", "AdmobHeader.onApplicationPause"}));
}

}  // namespace
