/*
 * Puts two banner components, one for each screen edge, through the same checks, finding the
 * component type and its operations by the names in the test parameter. Each test begins with the
 * scene loaded but its start step still pending, so the first frame is what creates banner 0.
 * After that the tests run operations or pause and resume the game, then read the scripted SDK's
 * ordered call log and its banner list, which keeps destroyed banners too.
 */
#include <gtest/gtest.h>

#include "ad_scene.h"
#include "game/ad/admob_banner.h"

namespace {

using platform::AdPosition;

// The two banner components differ only in edge, unit and operation names.
struct BannerCase {
    const char* type;
    const char* show;
    const char* hide;
    AdPosition edge;
    const char* edgeName;
};
// GoogleTest finds this by argument-dependent lookup, so a failing case is printed as its
// component type and not as raw bytes.
void PrintTo(const BannerCase& c, std::ostream* os) { *os << c.type; }

class BannerTest : public ::testing::TestWithParam<BannerCase> {
protected:
    // The scene is loaded; its start step (the first request) has not run yet.
    void SetUp() override {
        dir.write("ads.json", std::string(R"({"objects": [{"name": "Ads", "components": [{"type": ")") +
                                  GetParam().type + R"(", "_adUnitId": "banner-unit"}]}]})");
        game = std::make_unique<testing_support::TestGame>(dir.path());
        game->world->loadScene("ads");
    }
    void run(const char* op) {
        // Both lookups are dereferenced unchecked: the type must be registered, present in the
        // scene and own an operation of that name.
        engine::Component* c = game->world->findComponent(*engine::Registry::instance().find(GetParam().type));
        game->world->run(*c, *c->type().operation(op));
    }
    void backAndForth() {
        game->world->applicationPause(true);
        game->world->applicationPause(false);
        game->frame();
    }
    platform::ScriptedAds& ads() { return game->platform.ads; }
    // Builds the log line the SDK writes, so edge("load") is "banner top load" for the header.
    std::string edge(const std::string& what) { return std::string("banner ") + GetParam().edgeName + " " + what; }

    testing_support::TempDir dir;
    std::unique_ptr<testing_support::TestGame> game;
};

TEST_P(BannerTest, ShowAndHideBeforeTheStartStepDoNothing) {
    run(GetParam().show);
    run(GetParam().hide);
    EXPECT_TRUE(ads().log.calls.empty());
}

TEST_P(BannerTest, StartCreatesAFullWidthBannerAtItsEdgeAndLoadsItWithoutShowing) {
    game->frame();
    ASSERT_EQ(ads().banners.size(), 1u);
    const auto& banner = *ads().banners[0];
    EXPECT_EQ(banner.adUnitId, "banner-unit");
    EXPECT_EQ(banner.position, GetParam().edge);
    EXPECT_EQ(banner.size.width, platform::AdSize::FullWidth);
    EXPECT_EQ(banner.loads, 1);
    EXPECT_EQ(banner.shows, 0);
}

TEST_P(BannerTest, HideDestroysAndShowThenBringsNothingBackUntilTheNextReturn) {
    game->frame();
    run(GetParam().hide);
    run(GetParam().show);  // on the destroyed banner: the SDK's to ignore
    EXPECT_EQ(ads().log.calls, (std::vector<std::string>{edge("create banner-unit"), edge("load"), edge("hide"),
                                                         edge("destroy"), edge("show")}));
    backAndForth();
    // Two in the list but one alive: banner 0 stays listed after its destruction, and liveBanners
    // leaves it out.
    ASSERT_EQ(ads().banners.size(), 2u);
    EXPECT_EQ(ads().banners[1]->position, GetParam().edge);
    EXPECT_EQ(ads().banners[1]->loads, 1);
    EXPECT_EQ(ads().liveBanners(GetParam().edge), 1u);
}

TEST_P(BannerTest, EachReturnDestroysThePreviousBannerBeforeCreatingTheNext) {
    game->frame();
    for (int i = 0; i < 3; ++i) {
        // Emptied each round, so the comparison below sees the calls of one return alone and in
        // order.
        ads().log.calls.clear();
        backAndForth();
        EXPECT_EQ(ads().log.calls,
                  (std::vector<std::string>{edge("destroy"), edge("create banner-unit"), edge("load")}));
        EXPECT_EQ(ads().liveBanners(GetParam().edge), 1u);
    }
    run(GetParam().show);
    // One banner from the start and three from the returns make four; the last is the live one.
    EXPECT_EQ(ads().banners.back()->shows, 1);
}

TEST_P(BannerTest, GoingToTheBackgroundChangesNothing) {
    game->frame();
    game->world->applicationPause(true);
    game->frames(3);
    EXPECT_EQ(ads().banners.size(), 1u);
    EXPECT_FALSE(ads().banners[0]->destroyed);
}

INSTANTIATE_TEST_SUITE_P(
    BothEdges, BannerTest,
    ::testing::Values(BannerCase{"AdmobHeader", "HeaderShow", "HeaderHide", AdPosition::Top, "top"},
                      BannerCase{"AdmobFooter", "FooterShow", "FooterHide", AdPosition::Bottom, "bottom"}));

}  // namespace
