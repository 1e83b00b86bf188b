/*
 * Steps scenes frame by frame and checks how a text is revealed letter by letter, by reading
 * opacities out of the mesh the engine builds. Most tests go through a fixture that writes a
 * one-object scene, loads it and lets the test run frames; the mesh is current only after a frame.
 * TextFader drives the reveal through two effects on the same object: CharLimiter bounds how many
 * letters have vertices, and CharFader sets the opacity of one letter. Further tests use those two
 * effects without the fader, and the last one runs a scene of the game itself.
 */
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "game/text/char_fader.h"
#include "game/text/char_limiter.h"
#include "game/text/text_fader.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace {

using testing_support::TempDir;
using testing_support::TestGame;

// A text object "T" with the components given, in a scene of its own.
class TextRevealTest : public ::testing::Test {
protected:
    // Both strings are spliced into the JSON unescaped: the text must hold no quotes or
    // backslashes, and components must start with a comma, as it follows the Text entry. No frame
    // has run when this returns. Calling it again overwrites the scene and replaces the game,
    // which lets loops reuse it, but references taken from the old game are then dangling.
    void open(const std::string& text, const std::string& components, bool active = true) {
        dir.write("t.json", R"({"objects": [{"name": "T", "active": )" + std::string(active ? "true" : "false") +
                                R"(, "components": [{"type": "Text", "text": ")" + text + R"("})" + components +
                                "]}]}");
        game = std::make_unique<TestGame>(dir.path());
        game->world->loadScene("t");
    }
    engine::Text& text() { return *game->object("T").getComponent<engine::Text>(); }
    game::TextFader& fader() { return *game->object("T").getComponent<game::TextFader>(); }
    // The opacity of each drawn letter, as the last rebuild left the mesh.
    std::vector<int> letterAlphas() {
        // A letter is four consecutive vertices, so 20 vertices yield five values. Letters held
        // back have no vertices at all, which makes the length of the result the number of letters
        // drawn; a letter at opacity 0 still counts.
        const auto& mesh = text().mesh();
        EXPECT_EQ(mesh.size() % 4, 0u);
        std::vector<int> out;
        // The i + 3 bound stops before an incomplete quad: with 6 vertices only 0 to 3 are read.
        for (std::size_t i = 0; i + 3 < mesh.size(); i += 4) {
            for (std::size_t k = 1; k < 4; ++k) EXPECT_EQ(mesh[i + k].a, mesh[i].a) << "one opacity per letter";
            out.push_back(mesh[i].a);
        }
        return out;
    }
    // Frames (of 1/60 s after the first) until the fader has switched itself off.
    int framesUntilDone(int limit = 200) {
        // The limit ends the loop when the fader stays on, so a result equal to the limit normally
        // means it had not finished.
        int n = 0;
        while (fader().enabled() && n < limit) {
            game->frame();
            ++n;
        }
        return n;
    }
    TempDir dir;
    std::unique_ptr<TestGame> game;
};

// One letter takes six frames, so after k of them its opacity is 255 * k / 6 with the fraction cut
// off: k = 1 gives 42.5, seen as 42, and k = 5 gives 212.5, seen as 212.
TEST_F(TextRevealTest, FirstLetterFadesIn42_85_127_170_212_255ThenTheSecondIsDrawn) {
    open("abcde", R"(, {"type": "TextFader"})");
    game->frame();  // enabled and started: the first letter at opacity 0
    EXPECT_EQ(letterAlphas(), (std::vector<int>{0}));
    std::vector<int> first;
    for (int i = 0; i < 6; ++i) {
        game->frame();
        ASSERT_EQ(letterAlphas().size(), 1u);
        first.push_back(letterAlphas()[0]);
    }
    EXPECT_EQ(first, (std::vector<int>{42, 85, 127, 170, 212, 255}));
    // The second letter appears with its first step already taken, at 42, so only the first letter
    // of a reveal spends a frame at 0.
    game->frame();
    EXPECT_EQ(letterAlphas(), (std::vector<int>{255, 42}));
}

TEST_F(TextRevealTest, FiveLettersTakeHalfASecondRoundedUpToFramesThenTheTextIsWhole) {
    open("abcde", R"(, {"type": "TextFader"})");
    EXPECT_EQ(framesUntilDone(), 31) << "the started frame plus six frames a letter";
    EXPECT_EQ(letterAlphas(), (std::vector<int>(5, 255)));
    EXPECT_FALSE(game->object("T").getComponent<game::CharLimiter>()->enabled());
    EXPECT_FALSE(game->object("T").getComponent<game::CharFader>()->enabled());
}

TEST_F(TextRevealTest, ASpaceCostsNoTimeUnlessSpacesAreRevealedToo) {
    // Both counts include the starting frame: two letters make 1 + 2 * 6 = 13, and treating the
    // space as a third makes 19.
    for (auto [ignore, frames] : {std::pair{"true", 1 + 2 * 6}, std::pair{"false", 1 + 3 * 6}}) {
        SCOPED_TRACE(ignore);
        open("A B", std::string(R"(, {"type": "TextFader", "IgnoreWhiteSpaces": )") + ignore + "}");
        EXPECT_EQ(framesUntilDone(), frames);
        // Three values for "A B", because the space has four vertices of its own in the mesh.
        EXPECT_EQ(letterAlphas(), (std::vector<int>(3, 255)));
    }
}

TEST_F(TextRevealTest, TrailingSpacesEndTheRevealWithTheFaderStillOn) {
    open("ab  ", R"(, {"type": "TextFader"})");
    // Two letters alone would be done after 13 frames; reaching the limit of 40 shows the fader
    // did not switch itself off.
    EXPECT_EQ(framesUntilDone(40), 40);
    EXPECT_EQ(letterAlphas(), (std::vector<int>{255, 255})) << "the spaces after the last letter stay undrawn";
}

TEST_F(TextRevealTest, PerformAnimationMidRevealStartsAgainAndHidesTheLaterLetters) {
    open("abcde", R"(, {"type": "TextFader"})");
    // One starting frame and twelve for two letters leave three for the third.
    game->frames(16);  // the third letter is fading in
    EXPECT_EQ(letterAlphas().size(), 3u);
    fader().PerformAnimation();
    game->frame();
    // The restart has no frame at opacity 0: the next frame already makes the first step.
    EXPECT_EQ(letterAlphas(), (std::vector<int>{42}));
}

TEST_F(TextRevealTest, EnablingAgainRestartsOrContinuesAsStartOnEnableSays) {
    // Letter indexes count from 0, so 2 is the third letter, the one in progress after 1 + 12 + 1
    // frames.
    for (auto [startOnEnable, letterAfter] : {std::pair{"true", 0}, std::pair{"false", 2}}) {
        SCOPED_TRACE(startOnEnable);
        open("abcde", std::string(R"(, {"type": "TextFader", "StartOnEnable": )") + startOnEnable + "}");
        game->frames(14);  // past two letters
        fader().setEnabled(false);
        game->frame();
        EXPECT_EQ(letterAlphas(), (std::vector<int>(5, 255))) << "a disabled fader leaves the text whole";
        fader().setEnabled(true);
        // Read with no frame in between: enabling itself puts the index back to 0 or leaves it.
        EXPECT_EQ(fader().letterIndex(), letterAfter);
    }
}

TEST_F(TextRevealTest, FaderUsesTheEffectsAlreadyThereAndAddsMissingOnesEvenWhileItsObjectComesBack) {
    // The scene names a CharLimiter but no CharFader, and starts inactive, so one effect has to be
    // reused and the other added at activation.
    open("abc", R"(, {"type": "Image"}, {"type": "CharLimiter"}, {"type": "TextFader"})", false);
    game->frame();
    game->object("T").setActive(true);
    game->frame();
    // Each dynamic_cast comparison adds 0 or 1, so a duplicate effect would show as a 2.
    auto count = [&] {
        std::pair<int, int> limitersAndFaders;
        for (auto& c : game->object("T").components()) {
            limitersAndFaders.first += dynamic_cast<game::CharLimiter*>(c.get()) != nullptr;
            limitersAndFaders.second += dynamic_cast<game::CharFader*>(c.get()) != nullptr;
        }
        return limitersAndFaders;
    };
    EXPECT_EQ(count(), (std::pair{1, 1}));
    EXPECT_EQ(letterAlphas(), (std::vector<int>{42})) << "the reveal began with the object";

    // The fader adds the lost effect while the object's components are being enabled.
    game->object("T").setActive(false);
    // Removed while the object is inactive, so the activation below has to put it back.
    game->world->destroy(*game->object("T").getComponent<game::CharFader>());
    game->frame();
    game->object("T").setActive(true);
    game->frame();
    EXPECT_EQ(count(), (std::pair{1, 1}));
    EXPECT_EQ(game->object("T").getComponent<game::CharFader>()->path(), "T/CharFader");
    EXPECT_EQ(letterAlphas(), (std::vector<int>{42}));
}

TEST_F(TextRevealTest, CharFaderSetsOnlyItsLettersFourVertices) {
    open("abcd", R"(, {"type": "CharFader"})");
    game->frame();
    EXPECT_EQ(letterAlphas(), (std::vector<int>(4, 255))) << "charIndex -1 leaves the mesh as it is";
    auto& charFader = *game->object("T").getComponent<game::CharFader>();
    // Index 2 is the third letter, vertices 8 to 11; the other twelve keep 255.
    charFader.SetCharAlpha(2, 99);
    game->frame();
    EXPECT_EQ(letterAlphas(), (std::vector<int>{255, 255, 99, 255}));
}

TEST(CharFaderMeshTest, DropsTheVerticesAfterTheLastWholeQuadAndClearsAnEmptyMesh) {
    TestGame game;
    auto& object = game.world->createObject("T");
    auto& charFader = object.addComponent<game::CharFader>();
    charFader.SetCharAlpha(0, 7);
    // Six vertices are one whole quad and two left over. The builder works on the vector itself,
    // so modifyMesh shrinks it to 4, and the same builder can be used again after the clear.
    std::vector<platform::TextVertex> vertices(6);
    engine::MeshBuilder mesh(vertices);
    charFader.modifyMesh(mesh);
    ASSERT_EQ(vertices.size(), 4u);
    EXPECT_EQ(vertices[3].a, 7);
    vertices.clear();
    charFader.modifyMesh(mesh);
    EXPECT_TRUE(vertices.empty());
}

TEST_F(TextRevealTest, CharLimiterDrawsAtMostItsNumberOfLetters) {
    // A negative number means no limit, while 0 draws nothing; a number beyond the text's length
    // draws the whole text.
    for (auto [letters, drawn] : {std::pair{10, 3u}, std::pair{2, 2u}, std::pair{0, 0u}, std::pair{-1, 3u}}) {
        SCOPED_TRACE(letters);
        open("abc", R"(, {"type": "CharLimiter", "m_NumberOfLetters": )" + std::to_string(letters) + "}");
        game->frame();
        EXPECT_EQ(letterAlphas().size(), drawn);
    }
}

TEST_F(TextRevealTest, SettingTheSameNumberOfLettersDoesNotRebuildTheMesh) {
    open("abc", R"(, {"type": "CharLimiter"})");
    game->frame();
    auto& limiter = *game->object("T").getComponent<game::CharLimiter>();
    int rebuilds = text().rebuildCount();
    // -1 is what the limiter holds when the scene gives no number, so this sets nothing new and
    // the mesh is kept.
    limiter.setNumberOfLetters(-1);
    game->frame();
    EXPECT_EQ(text().rebuildCount(), rebuilds);
    limiter.setNumberOfLetters(1);
    game->frame();
    EXPECT_EQ(text().rebuildCount(), rebuilds + 1);
    EXPECT_EQ(letterAlphas().size(), 1u);
}

TEST(StoryTest, TheStoryTextIsRevealedLetterByLetter) {
    TestGame game;
    game.world->loadScene("keloroom1");
    game.frames(3);
    auto& story = *game.object("Canvas/Story/Body").getComponent<engine::Text>();
    std::size_t drawn = story.mesh().size() / 4;
    EXPECT_GE(drawn, 1u);
    EXPECT_LT(drawn, story.characters().size());
    // Another second must add letters; the count is taken from mesh() anew because the earlier
    // value was a copy.
    game.runFor(1);
    EXPECT_GT(story.mesh().size() / 4, drawn);
}

}  // namespace
