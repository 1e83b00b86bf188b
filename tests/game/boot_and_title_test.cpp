/*
 * Plays the game's own scenes from boot through splash and title to the first room, by tapping
 * buttons and letting time run. Results are read from the scene name, the trace, the flag store in
 * memory and the preferences that hold the save. To imitate a restart, a test gives several games
 * the same preferences: each game owns a small forwarding object, while the store behind it
 * belongs to the test and must outlive them all.
 */
#include <gtest/gtest.h>

#include "engine/scene_fader.h"
#include "game/kelo_flag_manager.h"
#include "game/move/moves_title_kelo.h"
#include "game/progress.h"
#include "platform/headless/memory_preferences.h"
#include "support/test_game.h"

namespace {

using game::keloFlagManager;
using testing_support::TestGame;

// Asks for the store on each call instead of keeping a reference, since a test may start a second
// game.
std::vector<bool>& flags() { return keloFlagManager::Instance().flags; }

// A game started at the title, as after the boot screens.
struct AtTitle {
    // Loads the title directly after boot, which spares each test the 7 s that boot and splash
    // take together.
    explicit AtTitle(platform::Preferences* shared = nullptr) : game(KELO_SCENES_DIR, preferences(shared)) {
        game.world->loadScene("boot");
        game.frame();
        game.world->loadScene("kelotitle");
        game.frame();
    }
    // Only declared here, because its body creates a SharedPreferences, a type defined further
    // down.
    static std::unique_ptr<platform::Preferences> preferences(platform::Preferences* shared);
    // The fade to the room takes longer than 0.7 s, as the cover test shows, and 1.1 s is enough
    // for it. A failed ASSERT leaves this function only; the calling test goes on.
    void toRoom(const char* button) {
        game.tap("Canvas/" + std::string(button));
        game.runFor(1.1);
        ASSERT_EQ(game.world->sceneName(), "keloroom1");
    }
    TestGame game;
};

// Several games in a row on one store stand for restarts of the app.
class SharedPreferences final : public platform::Preferences {
public:
    explicit SharedPreferences(platform::Preferences& store) : store_(store) {}
    int getInt(std::string_view key) override { return store_.getInt(key); }
    void setInt(std::string_view key, int value) override { store_.setInt(key, value); }
    void beginBatch() override { store_.beginBatch(); }
    bool commitBatch() override { return store_.commitBatch(); }
    void abandonBatch() override { store_.abandonBatch(); }

private:
    // Not owned: a test declares its store before the games, so that it is destroyed after them.
    platform::Preferences& store_;
};

std::unique_ptr<platform::Preferences> AtTitle::preferences(platform::Preferences* shared) {
    // With an empty pointer no store is shared, and the game does not see another game's save.
    if (!shared) return nullptr;
    return std::make_unique<SharedPreferences>(*shared);
}

TEST(BootTest, FirstSceneThenSplashAt3sThenTitle4sLater) {
    TestGame game;
    game.world->loadScene("boot");
    // The title is due at 3 + 4 = 7 s, which leaves a second to spare.
    game.runUntil(8);
    double splash = game.trace.timeOf("scene", "splash");
    double title = game.trace.timeOf("scene", "kelotitle");
    EXPECT_NEAR(splash, 3.0, 2.5 / 60);
    EXPECT_NEAR(title - splash, 4.0, 2.5 / 60);
}

TEST(BootTest, SplashFillsTheGdFlagsFromTheirKeys) {
    auto store = std::make_unique<platform::MemoryPreferences>();
    // An explicit 0 and the missing gd001 both read as false, so the expected flags are false,
    // false, true.
    store->setInt("gd000", 0);
    store->setInt("gd002", 7);  // any value but 0 counts as set
    TestGame game(KELO_SCENES_DIR, std::move(store));
    game.world->loadScene("boot");
    // Just past the splash at 3 s and well before the title.
    game.runUntil(3.1);
    EXPECT_EQ(game::GdManager::Instance().flags, (std::vector<bool>{false, false, true}));
}

TEST(TitleTest, CoverHides6sAfterTheTitleStartsUnlessAButtonWasTappedBefore) {
    {
        AtTitle t;
        // 5.9 s and then 0.2 s more put the two checks on either side of the 6 s mark.
        t.game.runFor(5.9);
        EXPECT_TRUE(t.game.object("Canvas/Cover").activeSelf());
        t.game.runFor(0.2);
        EXPECT_FALSE(t.game.object("Canvas/Cover").activeSelf());
    }
    {
        AtTitle t;
        // The tap comes at 5.5 s and the check at 6.2 s. By then MovesTitleKelo is gone and the
        // hide due at 6 s has not happened.
        t.game.runFor(5.5);
        t.game.tap("Canvas/NewGame");
        t.game.runFor(0.7);  // past the 6 s, still fading to the room
        EXPECT_EQ(t.game.world->sceneName(), "kelotitle");
        EXPECT_TRUE(t.game.object("Canvas/Cover").activeSelf());
        EXPECT_EQ(t.game.world->findComponent<game::MovesTitleKelo>(), nullptr);
    }
}

TEST(TitleTest, ASecondTapDuringTheFadeDoesNothing) {
    platform::MemoryPreferences store;
    store.setInt(game::flagKey(9), 1);
    AtTitle t(&store);
    t.game.tap("Canvas/NewGame");
    // Set after the first tap, because NewGame clears the flags. It would be lost if Continue ran,
    // and flag 9 would appear from the store.
    flags()[100] = true;
    t.game.tap("Canvas/Continue");  // would reset and then load flag 9
    EXPECT_TRUE(flags()[100]);
    EXPECT_FALSE(flags()[9]);
}

TEST(ProgressTest, ContinueOnAFreshInstallGivesAllFlagsClear) {
    AtTitle t;
    // Continue has to clear the flags before it loads; merely adding the saved ones would leave
    // this flag set.
    flags()[5] = true;  // left over in memory from an earlier game
    t.toRoom("Continue");
    EXPECT_EQ(std::count(flags().begin(), flags().end(), true), 0);
}

TEST(ProgressTest, SaveThenMoreFlagsThenContinueRestoresExactlyTheSave) {
    platform::MemoryPreferences store;
    AtTitle t(&store);
    t.toRoom("NewGame");
    flags()[7] = true;
    flags()[200] = false;
    flags()[40] = true;  // reserved: saved and restored like any other
    t.game.tap("Canvas/Menu/Save");
    EXPECT_EQ(store.getInt("keloflag007"), 1);
    EXPECT_EQ(store.getInt("keloflag200"), 0);
    EXPECT_EQ(store.getInt("keloflag040"), 1);
    EXPECT_TRUE(t.game.object("Canvas/Menu/Saved").activeSelf());

    // Raised after the save, so Continue must take it away again.
    flags()[8] = true;
    t.game.world->loadScene("kelotitle");
    t.game.frame();
    t.toRoom("Continue");
    // All 256 flags are compared, so one set by mistake anywhere fails the test, not just a wrong
    // 7, 8 or 40.
    std::vector<bool> expected(256);
    expected[7] = expected[40] = true;
    EXPECT_EQ(flags(), expected);
}

TEST(ProgressTest, NewGameClearsTheFlagsButNotTheSave) {
    platform::MemoryPreferences store;
    store.setInt(game::flagKey(3), 1);
    store.setInt(game::flagKey(149), 5);  // never written by the game, still counts as set
    {
        AtTitle t(&store);
        // Flag 3 is also in the save, flag 77 only in memory. After the restart 3 must come back
        // and 77 must not.
        flags()[3] = flags()[77] = true;
        t.toRoom("NewGame");
        EXPECT_EQ(std::count(flags().begin(), flags().end(), true), 0);
    }
    AtTitle again(&store);  // the app started anew
    again.toRoom("Continue");
    EXPECT_TRUE(flags()[3]);
    EXPECT_TRUE(flags()[149]);
    EXPECT_FALSE(flags()[77]);
}

TEST(ProgressTest, ARoomWithoutAFlagStoreSavesNothing) {
    platform::MemoryPreferences store;
    AtTitle t(&store);
    t.toRoom("NewGame");
    // From here on the flag store is missing, so this test reads the preferences and the log and
    // no longer calls flags().
    t.game.world->destroy(t.game.object("keloFlagManager"));
    t.game.tap("Canvas/Menu/Save");
    EXPECT_EQ(store.getInt("keloflag000"), 0);
    // At least one line, as other steps may miss the store too.
    EXPECT_GE(t.game.platform.log.count("keloFlagManageris nothing"), 1u);
    EXPECT_FALSE(t.game.object("Canvas/Menu/Saved").activeSelf()) << "the save stopped before its sound and notice";
}

struct LanguageCase {
    platform::Language language;
    const char* page;
};
// Prints the language as its number next to the expected page, so a failing case can be told from
// the others.
void PrintTo(const LanguageCase& c, std::ostream* os) { *os << static_cast<int>(c.language) << " " << c.page; }

class PrivacyPolicyTest : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(PrivacyPolicyTest, JapaneseGetsTheJapanesePageEveryOtherLanguageTheEnglishOne) {
    AtTitle t;
    // Changed after the title has loaded, so the page must be chosen at the tap and not when the
    // scene starts.
    t.game.platform.device.language = GetParam().language;
    t.game.tap("Canvas/PrivacyPolicy");
    ASSERT_EQ(t.game.platform.device.urls.size(), 1u);
    EXPECT_EQ(t.game.platform.device.urls[0], GetParam().page);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, PrivacyPolicyTest,
    ::testing::Values(LanguageCase{platform::Language::Japanese, "https://example.com/privacy/ja/"},
                      LanguageCase{platform::Language::English, "https://example.com/privacy/en/"},
                      LanguageCase{platform::Language::Korean, "https://example.com/privacy/en/"},
                      LanguageCase{platform::Language::ChineseTraditional, "https://example.com/privacy/en/"},
                      LanguageCase{platform::Language::Other, "https://example.com/privacy/en/"}));

// Two links in a row both open, so a link does not block later taps the way NewGame does.
TEST(TitleTest, FollowYouTubeAsksForTheSubscribePrompt) {
    AtTitle t;
    t.game.tap("Canvas/YouTube");
    t.game.tap("Canvas/Twitter");
    EXPECT_EQ(t.game.platform.device.urls,
              (std::vector<std::string>{"https://example.com/maker/youtube?sub_confirmation=1",
                                        "https://example.com/maker/twitter"}));
}

}  // namespace
