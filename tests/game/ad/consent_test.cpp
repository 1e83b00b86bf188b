/*
 * Plays the consent flow one answer at a time. The scripted SDKs keep each callback they are
 * handed; a test calls it with a success or an error and then runs a frame, in which the game acts
 * on the answer. The order is fixed: the update answer leads to the form, the form answer to the
 * ads SDK's initialisation, and that answer to the adapter lines, so a later callback exists only
 * after the frame that follows the earlier answer. The last test instead loads the ad components
 * together and switches consent from refused to allowed.
 */
#include <gtest/gtest.h>

#include <thread>

#include "ad_scene.h"
#include "game/ad/gdpr_doui.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace {

using ad_testing::AdScene;
using platform::AdapterState;
using platform::FormError;

const char* kScene = R"({"name": "Consent", "components": [{"type": "GdprDoui"}, {"type": "AttPermissionRequest"}]})";

// A log line cut down to severity and text; the defaulted comparison lets whole vectors of them go
// through EXPECT_EQ.
struct Line {
    bool error;
    std::string text;
    bool operator==(const Line&) const = default;
};
void PrintTo(const Line& l, std::ostream* os) { *os << (l.error ? "error: " : "info: ") << l.text; }

// One run of the consent flow, each SDK answering as the case says.
struct FlowCase {
    const char* name;
    // No value stands for success, here and in formError.
    std::optional<FormError> updateError;
    std::optional<FormError> formError;
    bool allowsAds;
    platform::InitializationStatus status;
    int formsShown;
    int initializations;
    std::vector<Line> lines;
};

TEST(GdprDouiTest, EachBranchOfTheFlowLogsAndStartsWhatItShould) {
    // The names are deliberately out of alphabetical order, so a flow that sorted the adapters
    // would fail the last case.
    platform::InitializationStatus threeAdapters{{{"zeta", {AdapterState::Ready, ""}},
                                                  {"alpha", {AdapterState::NotReady, "timeout"}},
                                                  {"mid", {AdapterState::Ready, ""}}}};
    // Both error cases leave allowsAds true, so their zero initialisations come from the error and
    // not from a refusal. In "no consent" the form is answered without error, yet nothing starts
    // and nothing is logged.
    const FlowCase cases[] = {
        {"update error", FormError{1, "offline"}, std::nullopt, true, {}, 0, 0, {{true, "code 1: offline"}}},
        {"form error",
         std::nullopt,
         FormError{5, "form unavailable"},
         true,
         {},
         1,
         0,
         {{true, "code 5: form unavailable"}}},
        {"no consent", std::nullopt, std::nullopt, false, {}, 1, 0, {}},
        {"empty adapter map", std::nullopt, std::nullopt, true, {}, 1, 1, {}},
        {"adapters in map order",
         std::nullopt,
         std::nullopt,
         true,
         threeAdapters,
         1,
         1,
         {{false, "Adapter: zeta is initialized."},
          {false, "Adapter: alpha not ready."},
          {false, "Adapter: mid is initialized."}}},
    };
    for (const FlowCase& c : cases) {
        SCOPED_TRACE(c.name);
        AdScene s(kScene);
        auto& consent = s.game->platform.consent;
        consent.allowsAds = c.allowsAds;
        // AdScene has already run a frame, so the start step's update request is waiting here.
        ASSERT_EQ(consent.updates.size(), 1u);
        EXPECT_FALSE(consent.parameters[0].tagForUnderAgeOfConsent);
        consent.updates[0](c.updateError);
        s.game->frame();
        // After an update error no form was asked for, and forms[0] would be out of range; the
        // same holds for the initialisation below.
        if (!consent.forms.empty()) consent.forms[0](c.formError);
        s.game->frame();
        if (!s.ads().initializations.empty()) s.ads().initializations[0](c.status);
        s.game->frame();

        EXPECT_EQ(static_cast<int>(consent.forms.size()), c.formsShown);
        EXPECT_EQ(static_cast<int>(s.ads().initializations.size()), c.initializations);
        std::vector<Line> lines;
        for (const auto& l : s.log().lines()) lines.push_back({l.error, l.text});
        // The whole log is compared, so an extra line fails the case as much as a missing one.
        EXPECT_EQ(lines, c.lines);
    }
}

TEST(GdprDouiTest, NoFormNeededAnsweredAtOnceFromAnotherThreadStillInitialisesOnTheMainThread) {
    AdScene s(kScene);
    auto& consent = s.game->platform.consent;
    // Joining at once makes the check exact: the answer has fully arrived from the other thread,
    // and still no form appears until the main thread runs a frame.
    std::thread([&] { consent.updates[0](std::nullopt); }).join();
    EXPECT_TRUE(consent.forms.empty());
    s.game->frame();
    std::thread([&] { consent.forms[0](std::nullopt); }).join();
    // Even the question whether ads may be requested waits for the frame, so the SDK is not
    // queried on the answering thread.
    EXPECT_EQ(consent.canRequestAdsQueries, 0);
    s.game->frame();
    EXPECT_EQ(consent.canRequestAdsQueries, 1);
    EXPECT_EQ(s.ads().initializations.size(), 1u);
}

TEST(GdprDouiTest, EveryStartOfItsSceneRunsTheWholeFlowAgain) {
    AdScene s(kScene);
    for (int run = 1; run <= 2; ++run) {
        auto& consent = s.game->platform.consent;
        // The lists grow across scene loads, as the platform outlives the scene: one request in
        // the first round, two in the second. That is why the answers below go to back().
        ASSERT_EQ(consent.updates.size(), static_cast<std::size_t>(run));
        consent.updates.back()(std::nullopt);
        s.game->frame();
        consent.forms.back()(std::nullopt);
        s.game->frame();
        EXPECT_EQ(s.ads().initializations.size(), static_cast<std::size_t>(run));
        s.game->world->loadScene("ads");
        s.game->frame();
    }
}

// The form is answered after its scene has gone (the splash leaves while the
// player still reads it): the steps after the answer only ask the SDKs and
// write the log, so they run in whichever scene is open by then.
TEST(GdprDouiTest, AnswersAfterTheSceneWentStillStartTheAdsSdkAndListTheAdapters) {
    AdScene s(kScene);
    auto& consent = s.game->platform.consent;
    // A copy of the callback, called once the object that asked for it is gone.
    auto update = consent.updates[0];
    s.game->world->destroy(s.game->object("Consent"));
    s.game->frame();
    std::thread([&] { update(std::nullopt); }).join();
    s.game->frame();
    ASSERT_EQ(consent.forms.size(), 1u);
    consent.forms[0](std::nullopt);
    s.game->frame();
    ASSERT_EQ(s.ads().initializations.size(), 1u);
    s.ads().initializations[0]({{{"net", {AdapterState::Ready, ""}}}});
    s.game->frame();
    ASSERT_EQ(s.log().lines().size(), 1u);
    EXPECT_EQ(s.log().lines()[0].text, "Adapter: net is initialized.");
}

// Where the player must answer the consent form first, no ad is asked for or
// shown until the answer allows it; a denial allows none here.
TEST(ConsentGateTest, UntilConsentAllowsAdsNoAdIsAskedForOrShown) {
    testing_support::TempDir dir;
    dir.write("ads.json", R"({"objects": [
        {"name": "Flags", "components": [{"type": "keloFlagManager"}]},
        {"name": "Gd", "components": [{"type": "GdManager", "flags": [false, false, false]}]},
        {"name": "Cover", "active": false},
        {"name": "Ads", "components": [{"type": "AdmobBG", "Load1": "Cover"}, {"type": "AdmobOP", "KURO": "Cover"},
                                       {"type": "AdmobHeader"}, {"type": "AdmobFooter"},
                                       {"type": "InterstitialAdExample"}]}]})");
    testing_support::TestGame game(dir.path());
    auto& ads = game.platform.ads;
    auto& second = game.platform.secondAds;
    // Set before the scene loads, since some components ask for their ad during loading.
    game.platform.consent.allowsAds = false;
    game.world->loadScene("ads");
    game.frames(2);
    // Runs an operation by name and then 40 frames, so that a delayed cover, show or load would
    // have time to appear before the checks.
    auto run = [&](const char* type, const char* op) {
        engine::Component& c = *game.world->findComponent(*engine::Registry::instance().find(type));
        game.world->run(c, *c.type().operation(op));
        game.frames(40);
    };
    run("AdmobOP", "LoadTo");
    run("InterstitialAdExample", "ShowAd");
    run("AdmobHeader", "HeaderShow");
    // A return to the foreground is tried as well, because it makes AdmobBG and the banners ask
    // again.
    game.world->applicationPause(true);
    game.world->applicationPause(false);
    game.frames(40);
    EXPECT_TRUE(ads.loads.empty());
    EXPECT_TRUE(ads.banners.empty());
    EXPECT_TRUE(second.loads.empty());
    EXPECT_TRUE(second.shows.empty());
    // ShowAd sets this flag when it goes through, so a clear flag means it stopped before that
    // point.
    EXPECT_FALSE(game::keloFlagManager::Instance().flags[150]) << "no second-network ad was asked for";
    EXPECT_FALSE(game.object("Cover").activeSelf());

    game.platform.consent.allowsAds = true;  // the player consented
    game.world->applicationPause(true);
    game.world->applicationPause(false);
    game.frame();
    // One load although there are two interstitial components: AdmobBG asks again on a return,
    // AdmobOP does not. The two banners are the header and the footer.
    EXPECT_EQ(ads.loads.size(), 1u) << "the return to the foreground loads again";
    EXPECT_EQ(ads.banners.size(), 2u);
}

}  // namespace
