// The hint window's advice follows the flags: the first stage neither done
// nor lost, in the system language.
#include "game/text/stage_hint.h"

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "game/kelo_flag_manager.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace {

using platform::Language;
using testing_support::TempDir;
using testing_support::TestGame;

class StageHintTest : public ::testing::Test {
protected:
    // Three stages: light the candle (flag 108, lost once 83 is set), open the
    // top door (109), and the last word.
    void start(Language language) {
        dir.write("hints.json", R"({"objects": [
            {"prefab": "Managers"},
            {"name": "Hint", "components": [{"type": "Text", "text": ""},
              {"type": "StageHint", "doneFlags": [108, 109, -1], "lostFlags": [83, -1, -1],
               "englishHints": ["candle", "door", "out"], "japaneseHints": ["ろうそく", "扉", "外へ"],
               "koreanHints": ["양초", "문", "밖으로"], "chineseHints": ["蠟燭", "門", "出去"]}]} ]})");
        std::filesystem::copy(std::filesystem::path(KELO_SCENES_DIR) / "prefabs", dir.path() / "prefabs",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        game = std::make_unique<TestGame>(dir.path());
        game->platform.device.language = language;
        game->world->loadScene("hints");
        game->frame();
    }
    std::string shown() { return game->object("Hint").getComponent<engine::Text>()->text(); }
    void set(int flag) {
        game::keloFlagManager::Instance().flags[static_cast<std::size_t>(flag)] = true;
        game->frame();
    }
    TempDir dir;
    std::unique_ptr<TestGame> game;
};

TEST_F(StageHintTest, MovesOnAsTheFlagsAreSetAndEndsOnTheLastWord) {
    start(Language::English);
    EXPECT_EQ(shown(), "candle");
    set(108);
    EXPECT_EQ(shown(), "door");
    set(109);
    EXPECT_EQ(shown(), "out");
}

TEST_F(StageHintTest, PassesOverAStageThatCanNoLongerBeDone) {
    start(Language::English);
    set(83);
    EXPECT_EQ(shown(), "door");
}

TEST_F(StageHintTest, SpeaksTheSystemLanguageAndEnglishForTheRest) {
    const std::pair<Language, const char*> cases[] = {{Language::Japanese, "ろうそく"},
                                                      {Language::Korean, "양초"},
                                                      {Language::ChineseTraditional, "蠟燭"},
                                                      {Language::ChineseSimplified, "candle"},
                                                      {Language::Other, "candle"}};
    for (auto [language, hint] : cases) {
        start(language);
        EXPECT_EQ(shown(), hint) << static_cast<int>(language);
    }
}

}  // namespace
