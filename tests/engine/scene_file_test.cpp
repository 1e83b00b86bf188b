/*
 * Checks how scene files are read, and how broken ones are refused. Finder has fields of several
 * kinds for the reading test, and its methods serve as targets for button bindings. The broken
 * files are tables of cases run through one parameterized test, which first asks SceneLibrary for
 * the problems and then loads the same file into a game, expecting an exception and an empty
 * world. Small helpers build the JSON that is too long, too deep or too repetitive to write out.
 * The remaining tests cover checking a whole folder, prefabs and the project's own scenes.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/registry.h"
#include "engine/scene_file.h"
#include "engine/ui/button.h"
#include "engine/world.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace {

// Finds another component of the scene from its creation step.
class Finder : public engine::Component {
    KELO_COMPONENT(Finder)
    engine::Ref<engine::GameObject> target;
    std::vector<engine::Ref<engine::GameObject>> many;
    int count = 0;
    float speed = 0;
    bool flag = false;
    std::string label;
    // Set by awake and not registered as a field, so its value comes from the creation step and
    // not from the file.
    bool sawOther = false;
    void Go() {}
    // Does nothing with its number; it gives the binding cases an operation whose argument has a
    // type to check.
    void Take(int) {}

protected:
    void awake() override;
};

class Other : public engine::Component {
    KELO_COMPONENT(Other)
};

// Defined here and not in the class because the lookup needs Other, which is declared after
// Finder.
void Finder::awake() { sawOther = world().findComponent<Other>() != nullptr; }

KELO_REGISTER(Finder) {
    KELO_FIELD(target);
    KELO_FIELD(many);
    KELO_FIELD(count);
    KELO_FIELD(speed);
    KELO_FIELD(flag);
    KELO_FIELD(label);
    KELO_OP(Go);
    KELO_OP(Take);
}
// Has no fields, but is registered so that scene files can name the type.
KELO_REGISTER(Other) {}

// Builds a scene with a Finder at Root/Holder beside Root/Target. finderFields is placed right
// after the type of the component and extra right after Holder in the list of children, so each
// must begin with a comma or be empty.
std::string sceneWith(const std::string& finderFields, const std::string& extra = "") {
    return R"({"objects": [
      {"name": "Root", "children": [
        {"name": "Target", "components": [{"type": "Other"}]},
        {"name": "Holder", "components": [{"type": "Finder")" +
           finderFields + R"(}]})" + extra + R"(
      ]}
    ]})";
}

TEST(SceneFileTest, FieldsAndReferencesAreReadAndCreationStepsSeeTheWholeScene) {
    testing_support::TempDir dir;
    // The null in "many" must keep its place as an empty reference, so the list still has two
    // elements.
    dir.write("good.json", sceneWith(R"(, "target": "Root/Target", "many": ["Root/Target", null], "count": 3,
        "speed": 0.5, "flag": true, "label": "hi")"));
    testing_support::TestGame game(dir.path());
    game.world->loadScene("good");
    auto& finder = *game.object("Root/Holder").getComponent<Finder>();
    EXPECT_EQ(finder.target.get(), &game.object("Root/Target"));
    ASSERT_EQ(finder.many.size(), 2u);
    EXPECT_FALSE(finder.many[1]);
    EXPECT_EQ(finder.count, 3);
    EXPECT_FLOAT_EQ(finder.speed, 0.5f);
    EXPECT_TRUE(finder.flag);
    EXPECT_EQ(finder.label, "hi");
    EXPECT_TRUE(finder.sawOther);
}

// One broken scene and the start of the message it must give. The prefabs default to none, so a
// case that needs only the scene file leaves them out.
struct BrokenCase {
    const char* what;
    std::string text;
    std::string expected;                                           // the one message, file and place included
    std::vector<std::pair<std::string, std::string>> prefabs = {};  // name, text
};
// GoogleTest finds this function through the namespace of BrokenCase and prints the short name for
// a failing case instead of the bytes of the struct.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.what; }

// Empty, as its only use is to give the test a suite name that both tables below can fill with
// cases.
class BrokenSceneTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenSceneTest, FailsWithOneMessageNamingFileAndPlace) {
    testing_support::TempDir dir;
    dir.write("broken.json", GetParam().text);
    for (const auto& [name, text] : GetParam().prefabs) dir.write("prefabs/" + name + ".json", text);
    engine::SceneLibrary library(dir.path());
    auto problems = library.check("broken");
    // Stops the test here if the count is wrong, since the next line reads the first problem.
    ASSERT_EQ(problems.size(), 1u) << GetParam().what;
    // Only the beginning is compared, so a case may leave off a tail such as the column number of
    // a parse error.
    EXPECT_EQ(problems[0].text().substr(0, GetParam().expected.size()), GetParam().expected);

    // Checking builds no world, so the same file is also loaded: it must throw, and objects read
    // before the faulty place must not stay behind.
    testing_support::TestGame game(dir.path());
    EXPECT_THROW(game.world->loadScene("broken"), engine::SceneError);
    EXPECT_TRUE(game.world->roots().empty()) << "no half scene";
}

// A place is written as object names joined by slashes, then the component type, then the field,
// with an index from 0 for a list: the second element of "many" is Root/Holder/Finder.many[1].
// Problems of an object itself stop at its path. The case with Take(x) uses the js delimiter
// because its text contains a bracket followed by a quote, which would end a plain raw string.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenSceneTest,
    ::testing::Values(
        BrokenCase{"syntax", R"({"objects": [ {"name": "A",, } ]})", "broken.json: parse error at line 1, column"},
        BrokenCase{"unknown type", sceneWith("", R"(, {"name": "X", "components": [{"type": "Nope"}]})"),
                   "broken.json: Root/X: unknown component type \"Nope\""},
        BrokenCase{"unknown field", sceneWith(R"(, "colour": 1)"),
                   "broken.json: Root/Holder/Finder.colour: unknown field of Finder"},
        BrokenCase{"missing object", sceneWith(R"(, "target": "Root/Nobody")"),
                   "broken.json: Root/Holder/Finder.target: no object \"Root/Nobody\" in this scene"},
        BrokenCase{"element of a list", sceneWith(R"(, "many": ["Root/Target", "Gone"])"),
                   "broken.json: Root/Holder/Finder.many[1]: no object \"Gone\" in this scene"},
        BrokenCase{"wrong type", sceneWith(R"(, "count": "three")"),
                   "broken.json: Root/Holder/Finder.count: expected a whole number"},
        BrokenCase{
            "unknown operation",
            sceneWith("",
                      R"(, {"name": "B", "components": [{"type": "Button", "onClick": ["Root/Holder/Finder.Nope"]}]})"),
            "broken.json: Root/B/Button.onClick[0]: Finder has no operation \"Nope\""},
        BrokenCase{
            "argument of the wrong kind",
            sceneWith(
                "",
                R"js(, {"name": "B", "components": [{"type": "Button", "onClick": ["Root/Holder/Finder.Take(x)"]}]})js"),
            "broken.json: Root/B/Button.onClick[0]: Finder.Take takes a whole number"},
        BrokenCase{
            "component missing on the bound object",
            sceneWith("",
                      R"(, {"name": "B", "components": [{"type": "Button", "onClick": ["Root/Target/Finder.Go"]}]})"),
            "broken.json: Root/B/Button.onClick[0]: object \"Root/Target\" has no Finder component"},
        BrokenCase{"unknown object key", R"({"objects": [ {"name": "A", "colour": 3} ]})",
                   "broken.json: A: unknown key \"colour\""},
        // The painter and the audio would read these wherever they point.
        BrokenCase{"a picture by an absolute path",
                   R"({"objects": [{"name": "A", "components": [{"type": "Image", "picture": "/etc/passwd"}]}]})",
                   "broken.json: A/Image.picture: \"/etc/passwd\" leaves the assets folder (no root, no \"..\")"},
        BrokenCase{
            "a picture up out of the assets folder",
            R"({"objects": [{"name": "A", "components": [{"type": "Image", "picture": "pictures/../../x.png"}]}]})",
            "broken.json: A/Image.picture: \"pictures/../../x.png\" leaves the assets folder (no root, no \"..\")"},
        BrokenCase{"music up out of the assets folder",
                   R"({"objects": [{"name": "A", "components": [{"type": "MusicPlayer", "clip": "../music.ogg"}]}]})",
                   "broken.json: A/MusicPlayer.clip: \"../music.ogg\" leaves the assets folder (no root, no \"..\")"}));

// Files written by a hostile user or a careless content author: each is
// refused with one problem, in bounded time and memory, and the other
// scenes are still checked.
std::string repeated(const std::string& entry, int times) {
    std::string list;
    // The separator goes before each entry but the first, so there is no trailing comma to make
    // the JSON invalid for another reason.
    for (int i = 0; i < times; ++i) list += (i ? ", " : "") + entry;
    return list;
}

// Ten named children, each holding the objects of the next prefab: 10^6 objects in all.
std::vector<std::pair<std::string, std::string>> fanOut() {
    std::vector<std::pair<std::string, std::string>> prefabs;
    // Makes F0 to F5, each including the next; F5 has no children, so there is no loop for the
    // self-inclusion check to find. Ten objects at each of six levels give 10^6 at the bottom,
    // which only a limit on the total can stop.
    for (int level = 0; level < 6; ++level) {
        std::string list;
        for (int i = 0; i < 10; ++i)
            list += std::string(i ? ", " : "") + "{\"name\": \"o" + std::to_string(i) + "\"" +
                    (level < 5 ? ", \"children\": [{\"prefab\": \"F" + std::to_string(level + 1) + "\"}]" : "") + "}";
        prefabs.emplace_back("F" + std::to_string(level), "{\"objects\": [" + list + "]}");
    }
    return prefabs;
}

// Collects the closing brackets in the same loop as the opening ones so that they match. nested(2)
// is an object "a" holding another "a" with an empty list of children.
std::string nested(int levels) {
    std::string open, close;
    for (int i = 0; i < levels; ++i) {
        open += "{\"name\": \"a\", \"children\": [";
        close += "]}";
    }
    return "{\"objects\": [" + open + close + "]}";
}

// The loop starts at 1 because the first name is already there, giving 64 names and 63 slashes.
// This is the deepest level allowed, and the place the message about 8000 levels must name.
std::string path64() {
    std::string path = "a";
    for (int i = 1; i < 64; ++i) path += "/a";
    return path;
}

// Each case gives one message even if the fault is repeated, as with ten entries of Loop. A
// message about a loop spells out the chain from the prefab entered first back to itself. The
// numbers fail at different stages: 1e999 does not fit a double and is refused by the parser with
// line and column, while 1e300 fits a double but not a float, so the field refuses it by its path.
// 4294967296 is 2^32, beyond a signed 32-bit number.
INSTANTIATE_TEST_SUITE_P(
    Hostile, BrokenSceneTest,
    ::testing::Values(
        BrokenCase{"a prefab that lists itself ten times",
                   R"({"objects": [{"prefab": "Loop"}]})",
                   "broken.json: (prefab): the prefab \"Loop\" includes itself: Loop > Loop",
                   {{"Loop", "{\"objects\": [" + repeated(R"({"prefab": "Loop"})", 10) + "]}"}}},
        BrokenCase{"a prefab that includes itself through another",
                   R"({"objects": [{"name": "Root", "children": [{"prefab": "A"}]}]})",
                   "broken.json: Root/(prefab): the prefab \"A\" includes itself: A > B > A",
                   {{"A", R"({"objects": [{"name": "InA"}, {"prefab": "B"}]})"},
                    {"B", R"({"objects": [{"name": "InB"}, {"prefab": "A"}]})"}}},
        BrokenCase{"a million objects from six small prefabs", R"({"objects": [{"prefab": "F0"}]})",
                   "broken.json: the scene holds more than 100000 objects and prefab entries", fanOut()},
        BrokenCase{"8000 levels of children", nested(8000),
                   "broken.json: " + path64() + ": objects nest more than 64 levels deep"},
        BrokenCase{"a number too large for JSON", "{\"objects\": [\n  {\"name\": \"A\", \"rotation\": 1e999}]}",
                   "broken.json: number overflow parsing '1e999' at line 2, column 33"},
        BrokenCase{"a number too large for JSON in a prefab",
                   R"({"objects": [{"prefab": "Big"}]})",
                   "broken.json: (prefab): prefabs/Big.json: number overflow parsing '1e999' at line 1, column 48",
                   {{"Big", R"({"objects": [{"name": "A", "position": [0, 1e999]}]})"}}},
        BrokenCase{"a number too large for a field", R"({"objects": [{"name": "A", "rotation": 1e300}]})",
                   "broken.json: A.rotation: expected a number from -3.4e38 to 3.4e38"},
        BrokenCase{"a whole number too large for a field", sceneWith(R"(, "count": 4294967296)"),
                   "broken.json: Root/Holder/Finder.count: expected a whole number from -2147483648 to 2147483647"}));

TEST(SceneFileTest, CheckReportsEveryProblemOfEveryScene) {
    testing_support::TempDir dir;
    // Two problems in one component, a fraction for a whole number and a number for a text. With
    // the missing prefab of b.json that makes three, so checking must go on after a problem and
    // after a broken scene.
    dir.write("a.json", sceneWith(R"(, "count": 1.5, "label": 2)"));
    dir.write("b.json", R"({"objects": [ {"prefab": "Missing"} ]})");
    engine::SceneLibrary library(dir.path());
    auto problems = library.checkAll();
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0].file, "a.json");
    EXPECT_EQ(problems[2].text(), "b.json: (prefab): no prefab file prefabs/Missing.json");
}

TEST(SceneFileTest, PrefabObjectsTakeThePlaceOfTheirEntry) {
    testing_support::TempDir dir;
    dir.write("prefabs/Pair.json",
              R"({"objects": [ {"name": "One"}, {"name": "Two", "components": [{"type": "Other"}]} ]})");
    // Root/Two is found only if the objects of the prefab become direct children of Root, with no
    // level of their own for the entry.
    dir.write("s.json", R"({"objects": [ {"name": "Root", "children": [ {"prefab": "Pair"} ]},
                                         {"name": "Holder", "components": [{"type": "Finder", "target": "Root/Two"}]} ]})");
    engine::SceneLibrary library(dir.path());
    EXPECT_TRUE(library.check("s").empty());
}

TEST(SceneFileTest, TheShippedScenesHaveNoProblems) {
    engine::SceneLibrary library(KELO_SCENES_DIR);
    // Adds a failure for each problem, so one run lists them all; with no problems the loop does
    // nothing and the test passes.
    for (const auto& p : library.checkAll()) ADD_FAILURE() << p.text();
}

}  // namespace
