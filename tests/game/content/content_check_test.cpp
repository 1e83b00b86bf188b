// The content check over the shipped scenes, and over copies with one
// thing broken that the loader alone lets through.
#include "game/content/content_check.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "support/scene_json.h"
#include "support/temp_dir.h"

namespace {

using nlohmann::json;
using testing_support::componentOf;
using testing_support::objectAt;

// The pictures are looked up in the real assets folder even for a broken copy, so the scenes are
// the only thing that varies.
std::vector<std::string> problemsOf(const std::filesystem::path& scenes) {
    return testing_support::problemLines(game::checkContent(engine::SceneLibrary(scenes), KELO_ASSETS_DIR));
}

// One row per fault: which prefab to damage, how, and the report that must follow.
struct Breakage {
    // Also turned into the test's name, so two rows must still differ once their punctuation is
    // replaced.
    const char* what;
    // File name below the prefabs folder, without .json.
    const char* prefab;
    // Receives the prefab's list of objects by reference and edits it in place.
    std::function<void(json& objects)> change;
    // Compared with the whole line, so a change in a message's wording has to be made here too.
    const char* expected;
    std::size_t scenes = 1;  // how many scenes carry the broken prefab
};

// GoogleTest finds this by argument type and uses it to print the parameter; without it a failure
// would show the struct as raw bytes.
void PrintTo(const Breakage& b, std::ostream* out) { *out << b.what; }

// Holds no state: TEST_P needs a fixture class that carries the parameter type.
class BrokenContentTest : public testing::TestWithParam<Breakage> {};

TEST(ContentCheckTest, TheShippedScenesHaveNoProblem) {
    auto problems = problemsOf(KELO_SCENES_DIR);
    // The streamed part is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_P(BrokenContentTest, IsReportedWithItsFileAndPlace) {
    const Breakage& b = GetParam();
    testing_support::TempDir copy;
    // The whole folder is copied, as the faults sit in prefabs but are mostly reported for the
    // scenes that use them.
    std::filesystem::copy(KELO_SCENES_DIR, copy.path(), std::filesystem::copy_options::recursive);
    auto file = copy.path() / "prefabs" / (std::string(b.prefab) + ".json");
    // The input stream is a temporary that closes at the end of this statement, before the same
    // file is opened for writing.
    json doc = json::parse(std::ifstream(file));
    b.change(doc["objects"]);
    // This temporary closes here as well, which flushes the text to disk before the check reads
    // it.
    std::ofstream(file) << doc.dump(1);

    auto problems = problemsOf(copy.path());
    // One problem per scene that carries the prefab; more would mean that the fault sets off other
    // reports. The message can also be built for an empty list, hence the test before front().
    ASSERT_EQ(problems.size(), b.scenes) << (problems.empty() ? "no problem" : problems.front());
    // For a prefab used by several scenes only the first report is compared, so the expected line
    // names the scene that is reported first.
    EXPECT_EQ(problems.front(), b.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Breakages, BrokenContentTest,
    testing::Values(
        Breakage{"a switchable picture left out", "RoomViews",
                 [](json& o) { componentOf(objectAt(o, "Room"), "ImageDelKelo").erase("Kesi5"); },
                 "keloroom1.json: Canvas/Room/ImageDelKelo.Kesi5: the reference is not set"},
        Breakage{"a sequence frame left out", "RoomViews",
                 [](json& o) { componentOf(objectAt(o, "Sequence"), "KeloAmime1").erase("PANEL1"); },
                 "keloroom1.json: Canvas/Sequence/KeloAmime1.PANEL1: the reference is not set"},
        Breakage{"a handler no button calls", "RoomViews",
                 [](json& o) { objectAt(o, "PanelRooms/View020/door")["components"] = json::array(); },
                 "keloroom1.json: Canvas/Room/MovesKelo.Idou21kelo: no button calls it (list it in "
                 "UnboundOperations with a reason if that is meant)"},
        Breakage{"a lock dial no button calls", "RoomViews",
                 [](json& o) { objectAt(o, "PanelRooms/View006/Dial4")["components"].erase(1); },
                 "keloroom1.json: Canvas/PanelRooms/View006/Kelobox2Answer.PushBotton4: no button calls it (list it in "
                 "UnboundOperations with a reason if that is meant)"},
        Breakage{"a called handler listed as unbound", "RoomViews",
                 [](json& o) {
                     // An operation and its reason stand in two parallel lists. Both get an entry,
                     // so that the needless listing is the only fault.
                     json& notes = componentOf(objectAt(o, "Room"), "UnboundOperations");
                     notes["operations"].push_back("MovesKelo.Idou21kelo");
                     notes["reasons"].push_back("by mistake");
                 },
                 "keloroom1.json: Canvas/Room/MovesKelo.Idou21kelo: it is listed as unbound, but a button calls it"},
        Breakage{"a flag-shown picture left out", "RoomViews",
                 [](json& o) { componentOf(objectAt(o, "Room"), "FlagPictures")["pictures"][0] = nullptr; },
                 "keloroom1.json: Canvas/Room/FlagPictures.pictures[0]: the picture is not set"},
        Breakage{"a flag-shown picture that takes taps", "RoomViews",
                 [](json& o) { objectAt(o, "PanelRooms/View004/Shown86")["components"][0]["raycastTarget"] = true; },
                 "keloroom1.json: Canvas/Room/FlagPictures.pictures[0]: \"Canvas/PanelRooms/View004/Shown86\" takes "
                 "taps (a picture that a flag shows must let them through)"},
        Breakage{"a flag-shown picture without its flag", "RoomViews",
                 [](json& o) { componentOf(objectAt(o, "Room"), "FlagPictures")["flags"].erase(0); },
                 "keloroom1.json: Canvas/Room/FlagPictures: every picture needs the flag that shows it, one for one "
                 "(14 pictures, 13 flags)"},
        Breakage{"a flag-shown picture of no flag", "RoomViews",
                 [](json& o) { componentOf(objectAt(o, "Room"), "FlagPictures")["flags"][0] = 256; },
                 "keloroom1.json: Canvas/Room/FlagPictures.flags[0]: 256 is not a flag (0 to 255)"},
        Breakage{"a window that starts on screen", "RoomWindows",
                 [](json& o) {
                     // The hidden place is x 3000, so the origin counts as on screen. The report
                     // adds the z of 0 that is not given here.
                     objectAt(o, "Menu")["position"] = {0, 0};
                 },
                 "keloroom1.json: Canvas/Menu: a window starts at its hidden place (3000, 0, 0), not at (0, 0, 0)"},
        Breakage{"a button under the top banner", "RoomWindows",
                 [](json& o) {
                     // y 880 lies beyond the top band's limit of 810.
                     objectAt(o, "MenuButton")["position"] = {430, 880};
                 },
                 "keloroom1.json: Canvas/MenuButton: a tappable object lies under the top banner band (y above 810)"},
        Breakage{"a view's arrow under the bottom banner", "RoomViews",
                 [](json& o) {
                     // The mirror case for the bottom band: -860 is below -810.
                     objectAt(o, "PanelRooms/View003/Back")["position"] = {0, -860};
                 },
                 "keloroom1.json: Canvas/PanelRooms/View003/Back: a tappable object lies under the bottom banner "
                 "band (y below -810)"},
        Breakage{"a GdManager of two flags", "Managers",
                 [](json& o) {
                     // One short of the three flags that the manager must hold. Six scenes include
                     // this prefab, so the same fault is expected six times, with boot.json first.
                     componentOf(objectAt(o, "GdManager"), "GdManager")["flags"] = {false, false};
                 },
                 "boot.json: GdManager/GdManager.flags: GdManager holds at least 3 flags, not 2", 6},
        Breakage{
            "a picture nobody drew", "RoomViews",
            [](json& o) { componentOf(objectAt(o, "PanelRooms/View001"), "Image")["picture"] = "pictures/none.png"; },
            "prefabs/RoomViews.json: PanelRooms/View001: \"pictures/none.png\" is not in the assets "
            "folder " KELO_ASSETS_DIR},
        Breakage{"a button of 101 bindings", "RoomViews",
                 [](json& o) {
                     json& button = componentOf(objectAt(o, "PanelRooms/View001/desk"), "Button");
                     // The button already has one binding, so 100 more make 101, the first count
                     // over the limit. The added binding names a real operation, so it raises no
                     // problem of its own.
                     for (int i = 0; i < 100; ++i) button["onClick"].push_back("Canvas/Room/MovesKelo.STAGE001");
                 },
                 "keloroom1.json: Canvas/PanelRooms/View001/desk/Button.onClick: 101 bindings, more than the 100 any "
                 "room needs (each tap runs them all)"},
        // Looking such a name up threw a filesystem error that stopped the check.
        Breakage{"a picture name longer than a file name can be", "RoomViews",
                 [](json& o) {
                     // 9 bytes of folder, 300 letters and 4 bytes of extension make the 313 bytes
                     // in the report, which shows only the beginning of the name.
                     componentOf(objectAt(o, "PanelRooms/View001"), "Image")["picture"] =
                         "pictures/" + std::string(300, 'a') + ".png";
                 },
                 "prefabs/RoomViews.json: PanelRooms/View001: the name "
                 "\"pictures/aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa...\" "
                 "(313 bytes) is longer than 255 bytes"}),
    [](const testing::TestParamInfo<Breakage>& param) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "a view's
        // arrow" becomes a_view_s_arrow.
        std::string name;
        // The cast matters because std::isalnum is undefined for negative values, which a plain
        // char can hold.
        for (char c : std::string(param.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

}  // namespace
