// Taps by canvas point, overlays over the game, and work posted from other threads.
#include <gtest/gtest.h>

#include <thread>

#include "engine/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/display_list.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace {

int taps = 0;

class Counter : public engine::Component {
    KELO_COMPONENT(Counter)
    void Count() { ++taps; }
};
KELO_REGISTER(Counter) { KELO_OP(Count); }

// A button under a picture that swallows taps, and one under a picture that lets them through.
constexpr const char* kScene = R"({"objects": [
  {"name": "C", "components": [{"type": "Counter"}]},
  {"name": "Blocked", "position": [-300, 0], "size": [200, 200], "components": [
    {"type": "Button", "onClick": ["C/Counter.Count"]}]},
  {"name": "Cover", "position": [-300, 0], "size": [200, 200], "components": [{"type": "Image"}]},
  {"name": "Open", "position": [300, 0], "size": [200, 200], "components": [
    {"type": "Button", "onClick": ["C/Counter.Count", "C/Counter.Count"]}], "children": [
    {"name": "Label", "size": [100, 100], "components": [{"type": "Image"}]}]},
  {"name": "Glass", "position": [300, 0], "size": [200, 200], "components": [{"type": "Image", "raycastTarget": false}]}
]})";

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        taps = 0;
        dir.write("s.json", kScene);
        game = std::make_unique<testing_support::TestGame>(dir.path());
        game->world->loadScene("s");
        game->frame();
    }
    bool tapAt(float x, float y) {
        bool hit = game->world->tapAt({x, y});
        game->frame();
        return hit;
    }
    testing_support::TempDir dir;
    std::unique_ptr<testing_support::TestGame> game;
};

TEST_F(InputTest, TheTopmostTargetTakesTheTapAndHandsItToTheButtonAboveIt) {
    EXPECT_FALSE(tapAt(-300, 0)) << "the picture over the button swallows it";
    EXPECT_EQ(taps, 0);
    EXPECT_TRUE(tapAt(310, 10)) << "a picture inside the button's object passes it up";
    EXPECT_EQ(taps, 2) << "both bindings, in order";
    EXPECT_FALSE(tapAt(0, 0));
}

TEST_F(InputTest, AnInactiveOrNonInteractableButtonDoesNothing) {
    game->object("Open").getComponent<engine::Button>()->interactable = false;
    tapAt(300, 0);
    game->object("Open").getComponent<engine::Button>()->interactable = true;
    game->object("Open").setActive(false);
    tapAt(300, 0);
    EXPECT_EQ(taps, 0);
}

class Sheet final : public platform::Overlay {
public:
    void draw(platform::DisplayList& list) override {
        platform::ImageDraw image;
        image.picture = "sheet.png";
        list.items.push_back(image);
    }
    bool tap(float x, float y) override { return covers(x, y); }
    bool covers(float x, float) const override { return x > 0; }
};

TEST_F(InputTest, OverlaysDrawOverTheGameAndTakeTapsFirst) {
    Sheet sheet;
    game->world->services().overlays.push_back(&sheet);
    EXPECT_TRUE(tapAt(300, 0));
    EXPECT_EQ(taps, 0);
    auto list = game->world->displayList();
    EXPECT_EQ(std::get<platform::ImageDraw>(list.overlays.back()).picture, "sheet.png");
}

// What the solver and the authors' outlines call tappable is exactly where a
// tap at the button's centre lands.
TEST_F(InputTest, TapTargetsAreTheButtonsATapAtTheirCentreReaches) {
    auto listed = [&] {
        std::vector<std::string> names;
        for (const engine::TapTarget& t : engine::tapTargets(*game->world)) {
            EXPECT_EQ(engine::hitTest(*game->world, t.point), t.button);
            names.push_back(t.button->gameObject().name());
        }
        return names;
    };
    EXPECT_EQ(listed(), std::vector<std::string>{"Open"}) << "Blocked lies under a picture";
    game->object("Cover").setActive(false);
    EXPECT_EQ(listed(), (std::vector<std::string>{"Blocked", "Open"}));
    game->object("Open").getComponent<engine::Button>()->interactable = false;
    EXPECT_EQ(listed(), std::vector<std::string>{"Blocked"});
    game->object("Open").getComponent<engine::Button>()->interactable = true;
    game->object("Open").setLocalPosition({900, 0, 0});
    EXPECT_EQ(listed(), std::vector<std::string>{"Blocked"}) << "off the canvas";
    game->object("Open").setLocalPosition({300, 0, 0});
    Sheet sheet;
    game->world->services().overlays.push_back(&sheet);
    EXPECT_EQ(listed(), std::vector<std::string>{"Blocked"}) << "the overlay takes taps right of the centre";
}

TEST_F(InputTest, WorkPostedFromAnotherThreadRunsAtTheStartOfTheNextFrame) {
    platform::MainThreadQueue queue;
    game->world->services().mainThread = &queue;
    engine::Ref<Counter> counter = game->object("C").getComponent<Counter>();
    std::thread sdk([&] {
        queue.post([counter] {
            if (counter) counter->Count();
        });
    });
    sdk.join();
    EXPECT_EQ(taps, 0) << "nothing runs outside the frame loop";
    game->frame();
    EXPECT_EQ(taps, 1);
}

}  // namespace
