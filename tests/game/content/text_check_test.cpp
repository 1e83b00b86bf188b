// The text check over the shipped scenes in every language, and over copies
// with one text broken: too wide, off the canvas, too many lines, covered,
// hard to read, wrong in one language only, a hint that does not fit.
#include "game/content/text_check.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/check_command.h"
#include "support/scene_json.h"
#include "support/temp_dir.h"

namespace {

using nlohmann::json;
using testing_support::componentOf;
using testing_support::objectAt;

// Measures with the game's own fonts, so the widths and heights expected below depend on the font
// files in the assets folder.
std::vector<std::string> problemsOf(const std::filesystem::path& scenes) {
    return testing_support::problemLines(app::checkTextsWithGameFonts(engine::SceneLibrary(scenes), KELO_ASSETS_DIR));
}

// Puts the complete list into a failure message, one problem per line; an empty list gives an
// empty string.
std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
}

// One row per fault. Unlike a check for a single report, a row allows several problems, for
// instance one per language, as long as they name the same place.
struct BrokenText {
    const char* what;
    const char* file;    // below the scenes folder
    const char* object;  // path of names below the file's objects
    std::function<void(json& object)> change;
    const char* expected;  // one of the problems; every problem names the broken object
};

// Lets GoogleTest print the row's description in place of the struct's bytes.
void PrintTo(const BrokenText& b, std::ostream* out) { *out << b.what; }

class BrokenTextTest : public testing::TestWithParam<BrokenText> {};

TEST(TextCheckTest, TheShippedScenesFitInEveryLanguage) {
    auto problems = problemsOf(KELO_SCENES_DIR);
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST_P(BrokenTextTest, IsReportedOnTheBrokenObjectOnly) {
    const BrokenText& b = GetParam();
    testing_support::TempDir copy;
    std::filesystem::copy(KELO_SCENES_DIR, copy.path(), std::filesystem::copy_options::recursive);
    auto file = copy.path() / b.file;
    json doc = json::parse(std::ifstream(file));
    // objectAt must give a reference into doc, because the change is written back through doc in
    // the next statement.
    b.change(objectAt(doc["objects"], b.object));
    std::ofstream(file) << doc.dump(1);

    auto problems = problemsOf(copy.path());
    // The expected line must occur whole, at any position in the list.
    EXPECT_NE(std::find(problems.begin(), problems.end(), b.expected), problems.end()) << joined(problems);
    std::string expected(b.expected);
    // Keeps the text up to the second ": ", which is the scene and the object. "keloroom1.json:
    // Canvas/Menu/NotSaved: in en: ..." gives "keloroom1.json: Canvas/Menu/NotSaved".
    std::string place = expected.substr(0, expected.find(": ", expected.find(": ") + 2));
    // rfind with position 0 can match only at the very start, so this is a prefix test: a problem
    // in another scene or on an unrelated object fails.
    for (const std::string& p : problems) EXPECT_EQ(p.rfind(place, 0), 0u) << p;
}

// Returns a reference into the document, so assigning to a field of the result changes the file
// that is written.
json& textOf(json& object) { return componentOf(object, "Text"); }

INSTANTIATE_TEST_SUITE_P(
    Breakages, BrokenTextTest,
    testing::Values(
        BrokenText{"a line wider than its box", "keloending1.json", "Canvas/Message",
                   [](json& o) { textOf(o)["text"] = "and the tunnel led you out into the garden at dawn, at last."; },
                   "keloending1.json: Canvas/Message: in en: line 1 \"and the tunnel led you out into the garden at "
                   "dawn, at last.\" is 1165 wide, wider than its box (1000)"},
        BrokenText{"a line that runs off the canvas", "kelotitle.json", "Canvas/PrivacyPolicy",
                   [](json& o) {
                       // The label is 268 wide and moves with its parent: centred on x 420 it
                       // reaches from 420 - 134 = 286 to 420 + 134 = 554.
                       o["position"] = {420, -800};
                   },
                   "kelotitle.json: Canvas/PrivacyPolicy/Label: in en: line 1 \"Privacy policy\" runs off the canvas "
                   "(from x 286 to 554)"},
        BrokenText{"lines taller than their box", "prefabs/RoomWindows.json", "Menu/NotSaved",
                   [](json& o) { textOf(o)["text"] = "Could not save:\nthe disk is full."; },
                   "keloroom1.json: Canvas/Menu/NotSaved: in en: 2 lines take 113 of height, more than its box "
                   "holds (100)"},
        BrokenText{"the warning under the dialog it opens", "prefabs/RoomWindows.json", "TitleBack/Body",
                   [](json& o) {
                       o["position"] = {0, 300};
                   },
                   "keloroom1.json: Canvas/TitleBack/Body: in ja: line 2 is covered by Canvas/TitleDialog"},
        BrokenText{"white on light grey", "prefabs/RoomMusic.json", "BgmWindow/Off",
                   [](json& o) {
                       // Replaces the whole component and not just its colour, so no field of the
                       // old image is left and the label stands on plain grey.
                       componentOf(o, "Image") = {{"type", "Image"}, {"color", "#a0b0c0"}};
                   },
                   "keloroom1.json: Canvas/BgmWindow/Off/Label: its colour #ffffff against #a0b0c0 behind it has a "
                   "contrast of 2.2:1, below 4.5:1"},
        BrokenText{"dark on a dark picture", "kelotitle.json", "Canvas/Title",
                   [](json& o) {
                       // The text keeps its colour. Only what lies behind it changes, so the check
                       // has to take the background from the picture at the new place.
                       o["position"] = {0, 100};
                   },
                   "kelotitle.json: Canvas/Title: its colour #302820 against #493b43 behind it has a contrast of "
                   "1.4:1, below 4.5:1"},
        BrokenText{"a label too wide in Japanese only", "prefabs/RoomWindows.json", "MenuButton/Label",
                   [](json& o) { componentOf(o, "TextLocalizer")["JapaneseText"] = "メニューを開く"; },
                   "keloroom1.json: Canvas/MenuButton/Label: in ja: line 1 \"メニューを開く\" is 308 wide, wider "
                   "than its box (192)"},
        BrokenText{"a Japanese size that overflows", "prefabs/RoomWindows.json", "Story/Body",
                   [](json& o) { componentOf(o, "TextLocalizer")["JapaneseFontSize"] = 80; },
                   "keloroom1.json: Canvas/Story/Body: in ja: 8 lines take 928 of height, more than its box holds "
                   "(900)"},
        BrokenText{
            "a hint that does not fit", "prefabs/RoomWindows.json", "Hint/Stage",
            [](json& o) {
                // Changes the first text of hint 3 in the Korean list alone. The report therefore
                // names the hint as well as the language, since one object shows many texts.
                componentOf(o, "StageHint")["koreanHints"][3][0] =
                    "이 힌트는 한 줄이 너무 길어서 힌트 창의 상자를 넘어가고 맙니다 정말로요";
            },
            "keloroom1.json: Canvas/Hint/Stage (hint 3 nudge): in ko: line 1 \"이 힌트는 한 줄이 너무 길어서 힌트 창의 "
            "상자를 넘어가고 맙니다 정말로요\" is 1441 wide, wider than its box (960)"}),
    [](const testing::TestParamInfo<BrokenText>& param) {
        std::string name;
        // Spaces and other punctuation become underscores; the cast keeps negative char values
        // away from std::isalnum.
        for (char c : std::string(param.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

}  // namespace
