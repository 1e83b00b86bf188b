/*
 * Runs scenes under different device languages and checks which strings the engine's Text
 * components end up holding. The parameterised fixture writes a two-object scene into a temporary
 * folder, sets the language, loads the scene and runs one frame; the test body then reads the
 * text, its font size and the number of log lines. A second test takes the title scene through
 * four languages, with a new TestGame for each. In both, the language is set before the scene
 * loads and the texts are read after one frame.
 */
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace {

using platform::Language;
using testing_support::TempDir;
using testing_support::TestGame;

struct LanguageCase {
    Language language;
    const char* text;
    int fontSize;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LanguageCase; without it a failing case would be printed as raw bytes.
void PrintTo(const LanguageCase& c, std::ostream* os) { *os << static_cast<int>(c.language) << " " << c.text; }

class TextLocalizerTest : public ::testing::TestWithParam<LanguageCase> {
protected:
    // A text of the scene's own, with a version per language; Korean keeps the
    // scene's font size. A second localiser has no text to work on.
    void SetUp() override {
        // koreanFontSize 0 means "keep the size": the Korean case expects 40, the Text's own
        // fontSize, while Japanese and Chinese expect their 50 and 60.
        dir.write("texts.json", R"({"objects": [
            {"name": "Greeting", "components": [{"type": "Text", "text": "Hello", "fontSize": 40},
              {"type": "TextLocalizer", "JapaneseText": "こんにちは", "JapaneseFontSize": 50,
               "koreanText": "안녕하세요", "koreanFontSize": 0, "ChineseText": "你好", "ChineseFontSize": 60}]},
            {"name": "Bare", "components": [{"type": "TextLocalizer", "JapaneseText": "x", "koreanText": "x", "ChineseText": "x"}]} ]})");
        game = std::make_unique<TestGame>(dir.path());
        game->platform.device.language = GetParam().language;
        game->world->loadScene("texts");
        game->frame();
    }
    TempDir dir;
    std::unique_ptr<TestGame> game;
};

TEST_P(TextLocalizerTest, OnlyJapaneseKoreanAndTraditionalChineseHaveTheirOwnVersion) {
    auto* text = game->object("Greeting").getComponent<engine::Text>();
    EXPECT_EQ(text->text(), GetParam().text);
    EXPECT_EQ(text->fontSize(), GetParam().fontSize);
    // Wrapped in std::string because comparing two const char* would compare addresses, not
    // letters.
    bool ownVersion = std::string(GetParam().text) != "Hello";
    // The lines come from "Bare": Japanese gives 1, English 0, since without a version to set its
    // localiser does not get as far as needing a Text.
    EXPECT_EQ(game->platform.log.lines().size(), ownVersion ? 1u : 0u)
        << "the object without a text stops its localiser, with one line, only when there is a version to set";
}

INSTANTIATE_TEST_SUITE_P(Languages, TextLocalizerTest,
                         ::testing::Values(LanguageCase{Language::Japanese, "こんにちは", 50},
                                           LanguageCase{Language::Korean, "안녕하세요", 40},
                                           LanguageCase{Language::ChineseTraditional, "你好", 60},
                                           LanguageCase{Language::ChineseSimplified, "Hello", 40},
                                           LanguageCase{Language::Chinese, "Hello", 40},
                                           LanguageCase{Language::English, "Hello", 40},
                                           LanguageCase{Language::Other, "Hello", 40}));

TEST(TitleTextsTest, TheTitleShowsItsTextsInTheDeviceLanguage) {
    struct Case {
        Language language;
        const char* title;
        const char* newGame;
        const char* privacy;
    };
    for (const Case& c : {Case{Language::Japanese, "時計職人の家", "はじめから", "プライバシーポリシー"},
                          Case{Language::Korean, "시계공의 집", "새 게임", "개인정보 처리방침"},
                          Case{Language::ChineseTraditional, "鐘錶匠之家", "新遊戲", "隱私權政策"},
                          Case{Language::English, "The Clockmaker's House", "New game", "Privacy policy"}}) {
        SCOPED_TRACE(c.title);
        // A new game for each language starts with an empty log, so the count of 0 below covers
        // this language alone.
        TestGame game;
        game.platform.device.language = c.language;
        game.world->loadScene("kelotitle");
        game.frame();
        auto text = [&](const char* path) { return game.object(path).getComponent<engine::Text>()->text(); };
        EXPECT_EQ(text("Canvas/Title"), c.title);
        EXPECT_EQ(text("Canvas/Cover/Label"), c.title);
        EXPECT_EQ(text("Canvas/NewGame/Label"), c.newGame);
        EXPECT_EQ(text("Canvas/PrivacyPolicy/Label"), c.privacy);
        EXPECT_EQ(game.platform.log.lines().size(), 0u);
    }
}

}  // namespace
