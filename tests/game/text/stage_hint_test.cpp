// The hint window's advice follows the flags forward only, a nudge first and
// the step on More, in the system language.
#include "game/text/stage_hint.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "engine/ui/text.h"
#include "game/endings_seen.h"
#include "game/kelo_flag_manager.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace {

using platform::Language;
using testing_support::TempDir;
using testing_support::TestGame;

std::vector<bool>& flags() { return game::keloFlagManager::Instance().flags; }

void setOnly(const std::vector<int>& indices) {
    flags().assign(flags().size(), false);
    for (int i : indices) flags()[static_cast<std::size_t>(i)] = true;
}

// The kinds of stage the room needs: the chime, lost once the key has wound
// the watch; the candle, done by its own flag or by the lock it serves; two
// routes to the silver gear (81), the first passed over once the second is
// begun (118); and the last word.
class StageHintTest : public ::testing::Test {
protected:
    void start(Language language, bool ending1Seen = false) {
        dir.write("hints.json", R"({"objects": [
            {"prefab": "Managers"},
            {"name": "Hint", "components": [{"type": "Text", "text": ""},
              {"type": "StageHint", "step": "Step", "more": "More",
               "doneFlags": [[128], [108, 109], [81], [118], [81], []],
               "lostFlags": [[104], [], [118], [81], [], []], "ending1Stages": [0],
               "englishHints": [["clock", "chain"], ["candle", "match"], ["safe", "blueprint"],
                                ["alcove", "matches"], ["cradle", "watch"], ["door", "out"]],
               "japaneseHints": [["時計", "鎖"], ["ろうそく", "マッチ"], [], [], [], []],
               "koreanHints": [["시계", "사슬"], [], [], [], [], []],
               "chineseHints": [["大鐘", "鏈條"], [], [], [], [], []],
               "simplifiedChineseHints": [["大钟", "链条"], [], [], [], [], []]}]},
            {"name": "Step", "components": [{"type": "Text", "text": ""}]},
            {"name": "More", "components": [{"type": "Button", "onClick": ["Hint/StageHint.More"]}]} ]})");
        std::filesystem::copy(
            std::filesystem::path(KELO_SCENES_DIR) / "prefabs", dir.path() / "prefabs",
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        game = std::make_unique<TestGame>(dir.path());
        game->platform.device.language = language;
        if (ending1Seen) game->platform.preferences->setInt(game::endingSeenKey(1), 1);
        game->world->loadScene("hints");
        game->frame();
    }
    std::string text(const char* path) { return game->object(path).getComponent<engine::Text>()->text(); }
    bool moreOffered() { return game->object("More").activeSelf(); }
    bool stepShown() { return game->object("Step").activeSelf(); }
    game::StageHint& hint() { return *game->object("Hint").getComponent<game::StageHint>(); }
    TempDir dir;
    std::unique_ptr<TestGame> game;
};

TEST_F(StageHintTest, ShowsTheFirstStageNeitherDoneNorLost) {
    start(Language::English);
    const std::pair<std::vector<int>, std::size_t> cases[] = {
        {{}, 0},
        {{127}, 0},                // the key in the clock is not the chime
        {{104}, 1},                // the chime is out of reach
        {{128, 109}, 2},           // the lock opened: the candle is moot
        {{128, 108, 118}, 4},      // the second route begun: the first is passed over
        {{128, 108, 118, 81}, 5},  // the gear had: both routes are over
        {{128, 108, 81}, 5},
        {{104, 109, 118, 81}, 5}};
    for (const auto& [set, stage] : cases) {
        setOnly(set);
        EXPECT_EQ(hint().currentStage(), stage) << ::testing::PrintToString(set);
    }
}

// The chime leads to ending 1 alone: once that ending has been seen, a
// player who goes on is sent towards the other.
TEST_F(StageHintTest, PassesOverTheStagesOfEnding1OnceItHasBeenSeen) {
    start(Language::English, true);
    setOnly({});
    EXPECT_EQ(hint().currentStage(), 1u);
    setOnly({109});
    EXPECT_EQ(hint().currentStage(), 2u);
}

TEST_F(StageHintTest, AnEndingSceneRecordsItsEndingOnce) {
    start(Language::English);
    dir.write("end.json", R"({"objects": [{"name": "Seen", "components": [{"type": "EndingSeen", "ending": 2}]}]})");
    auto& prefs = *game->platform.preferences;
    EXPECT_FALSE(game::endingSeen(prefs, 2));
    game->world->loadScene("end");
    game->frames(2);
    EXPECT_TRUE(game::endingSeen(prefs, 2));
    EXPECT_FALSE(game::endingSeen(prefs, 1));
}

TEST_F(StageHintTest, ShowsTheNudgeThenTheStepOnMoreAndANewStageStartsAtItsNudge) {
    start(Language::English);
    EXPECT_EQ(text("Hint"), "clock");
    EXPECT_FALSE(stepShown());
    EXPECT_TRUE(moreOffered());

    game->tap("More");
    EXPECT_EQ(text("Hint"), "clock");
    EXPECT_TRUE(stepShown());
    EXPECT_EQ(text("Step"), "chain");
    EXPECT_FALSE(moreOffered());

    flags()[128] = true;
    game->frame();
    EXPECT_EQ(text("Hint"), "candle");
    EXPECT_FALSE(stepShown());
    EXPECT_TRUE(moreOffered());
}

TEST_F(StageHintTest, SpeaksTheSystemLanguageAndEnglishForTheRest) {
    const std::tuple<Language, const char*, const char*> cases[] = {{Language::Japanese, "時計", "鎖"},
                                                                    {Language::Korean, "시계", "사슬"},
                                                                    {Language::ChineseTraditional, "大鐘", "鏈條"},
                                                                    {Language::ChineseSimplified, "大钟", "链条"},
                                                                    {Language::Chinese, "clock", "chain"},
                                                                    {Language::English, "clock", "chain"},
                                                                    {Language::Other, "clock", "chain"}};
    for (auto [language, nudge, step] : cases) {
        start(language);
        game->tap("More");
        EXPECT_EQ(text("Hint"), nudge) << static_cast<int>(language);
        EXPECT_EQ(text("Step"), step) << static_cast<int>(language);
    }
}

// The shipped room's table.
class ShippedHintsTest : public ::testing::Test {
protected:
    ShippedHintsTest() {
        game.world->loadScene("keloroom1");
        game.frame();
    }
    game::StageHint& hint() { return *game.object("Canvas/Hint/Stage").getComponent<game::StageHint>(); }
    std::string text(const char* path) { return game.object(path).getComponent<engine::Text>()->text(); }
    bool shown(const char* path) { return game.object(path).activeSelf(); }
    TestGame game;
};

TEST_F(ShippedHintsTest, TheWindowOpensAtTheNudgeEachTime) {
    game.tap("Canvas/Menu/Hint");
    game.tap("Canvas/Hint/More");
    EXPECT_TRUE(shown("Canvas/Hint/Step"));
    EXPECT_NE(text("Canvas/Hint/Step"), "");
    EXPECT_FALSE(shown("Canvas/Hint/More"));

    game.tap("Canvas/Hint/Close");
    game.tap("Canvas/Menu/Hint");
    EXPECT_FALSE(shown("Canvas/Hint/Step"));
    EXPECT_TRUE(shown("Canvas/Hint/More"));
}

TEST_F(ShippedHintsTest, EveryStageHasANudgeAndAStepInEveryLanguage) {
    const game::StageHint& h = hint();
    ASSERT_EQ(h.lostFlags.size(), h.doneFlags.size());
    for (const auto* table :
         {&h.englishHints, &h.japaneseHints, &h.koreanHints, &h.chineseHints, &h.simplifiedChineseHints}) {
        ASSERT_EQ(table->size(), h.doneFlags.size());
        for (const auto& texts : *table) {
            ASSERT_EQ(texts.size(), 2u);
            EXPECT_FALSE(texts[0].empty() || texts[1].empty()) << texts[0];
        }
    }
}

// Plays flag changes in a player's order: the stage shown is never done or
// lost and never goes back; together the routes show every stage but the
// one for a player who has seen the front door and lost the tunnel.
TEST_F(ShippedHintsTest, FollowsEveryRouteForwardAndTogetherTheyShowEveryStage) {
    // Ending 1, then taking the winding key back (127 cleared), then the
    // study, the hall, the cellar and the workshop as both routes need them.
    const std::vector<int> common = {78,  121, 91, 127, 128, -127, 110, 111, 112, 113,
                                     105, 85,  92, 104, 114, 115,  80,  89,  117, 88};
    const std::vector<int> lock8 = {119, 79, 125, 126, 81, 120, 90, 106, 107};
    // The library begun at the skylight, so the study's candle still has its turn,
    // and begun at the alcove, so the skylight has its turn.
    const std::vector<int> librarySkylightFirst = {123, 108, 109, 83, 118, 122, 124, 81, 120, 90, 106, 107};
    const std::vector<int> libraryAlcoveFirst = {108, 109, 83, 118, 123, 122, 124, 81};
    std::set<std::size_t> shown;
    for (const auto* route : {&lock8, &librarySkylightFirst, &libraryAlcoveFirst}) {
        setOnly({});
        std::size_t before = hint().currentStage();
        shown.insert(before);
        std::vector<int> changes = common;
        changes.insert(changes.end(), route->begin(), route->end());
        for (int change : changes) {
            flags()[static_cast<std::size_t>(std::abs(change))] = change > 0;
            std::size_t stage = hint().currentStage();
            EXPECT_GE(stage, before) << "after " << change;
            EXPECT_FALSE(hint().done(stage, flags()) || hint().lost(stage, flags()))
                << "stage " << stage << " after " << change;
            shown.insert(stage);
            before = stage;
        }
    }
    // The stage for a player back after the front door, with the tunnel lost.
    EXPECT_EQ(shown.size() + hint().afterEnding2Stages.size(), hint().doneFlags.size());
    game.platform.preferences->setInt(game::endingSeenKey(2), 1);
    game.world->loadScene("keloroom1");
    game.frames(2);
    setOnly({78, 121, 91, 104});
    EXPECT_EQ(hint().currentStage(), static_cast<std::size_t>(hint().afterEnding2Stages.at(0)));
}

}  // namespace
