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
    bool sawOther = false;
    void Go() {}
    void Take(int) {}

protected:
    void awake() override;
};

class Other : public engine::Component {
    KELO_COMPONENT(Other)
};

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
KELO_REGISTER(Other) {}

std::string sceneWith(const std::string& finderFields, const std::string& extra = "") {
    return R"({"objects": [
      {"name": "Root", "children": [
        {"name": "Target", "components": [{"type": "Other"}]},
        {"name": "Holder", "components": [{"type": "Finder")" + finderFields + R"(}]})" + extra + R"(
      ]}
    ]})";
}

TEST(SceneFileTest, FieldsAndReferencesAreReadAndCreationStepsSeeTheWholeScene) {
    testing_support::TempDir dir;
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

struct BrokenCase {
    const char* what;
    std::string text;
    std::string expected;  // the one message, file and place included
};
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.what; }

class BrokenSceneTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenSceneTest, FailsWithOneMessageNamingFileAndPlace) {
    testing_support::TempDir dir;
    dir.write("broken.json", GetParam().text);
    engine::SceneLibrary library(dir.path());
    auto problems = library.check("broken");
    ASSERT_EQ(problems.size(), 1u) << GetParam().what;
    EXPECT_EQ(problems[0].text().substr(0, GetParam().expected.size()), GetParam().expected);

    testing_support::TestGame game(dir.path());
    EXPECT_THROW(game.world->loadScene("broken"), engine::SceneError);
    EXPECT_TRUE(game.world->roots().empty()) << "no half scene";
}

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
        BrokenCase{"unknown operation",
                   sceneWith("", R"(, {"name": "B", "components": [{"type": "Button", "onClick": ["Root/Holder/Finder.Nope"]}]})"),
                   "broken.json: Root/B/Button.onClick[0]: Finder has no operation \"Nope\""},
        BrokenCase{"argument of the wrong kind",
                   sceneWith("", R"js(, {"name": "B", "components": [{"type": "Button", "onClick": ["Root/Holder/Finder.Take(x)"]}]})js"),
                   "broken.json: Root/B/Button.onClick[0]: Finder.Take takes a whole number"},
        BrokenCase{"component missing on the bound object",
                   sceneWith("", R"(, {"name": "B", "components": [{"type": "Button", "onClick": ["Root/Target/Finder.Go"]}]})"),
                   "broken.json: Root/B/Button.onClick[0]: object \"Root/Target\" has no Finder component"},
        BrokenCase{"unknown object key", R"({"objects": [ {"name": "A", "colour": 3} ]})",
                   "broken.json: A: unknown key \"colour\""}));

TEST(SceneFileTest, CheckReportsEveryProblemOfEveryScene) {
    testing_support::TempDir dir;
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
    dir.write("prefabs/Pair.json", R"({"objects": [ {"name": "One"}, {"name": "Two", "components": [{"type": "Other"}]} ]})");
    dir.write("s.json", R"({"objects": [ {"name": "Root", "children": [ {"prefab": "Pair"} ]},
                                         {"name": "Holder", "components": [{"type": "Finder", "target": "Root/Two"}]} ]})");
    engine::SceneLibrary library(dir.path());
    EXPECT_TRUE(library.check("s").empty());
}

TEST(SceneFileTest, TheShippedScenesHaveNoProblems) {
    engine::SceneLibrary library(KELO_SCENES_DIR);
    for (const auto& p : library.checkAll()) ADD_FAILURE() << p.text();
}

}  // namespace
