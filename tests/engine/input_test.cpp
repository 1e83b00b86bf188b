// Taps by canvas point, overlays over the game, and work posted from other threads.
#include <gtest/gtest.h>

#include <thread>

#include "engine/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/display_list.h"
#include "engine/ui/image.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace {

// Counts calls of Counter.Count across the whole file, so SetUp() sets it back to 0 before each
// test.
int taps = 0;

class Counter : public engine::Component {
    KELO_COMPONENT(Counter)
    void Count() { ++taps; }
};
// KELO_OP makes Count callable by name, which is what the binding "C/Counter.Count" in the scene
// relies on.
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

// Loads the scene above afresh for each test, so objects moved or switched off in one are back in
// place for the next.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        taps = 0;
        dir.write("s.json", kScene);
        game = std::make_unique<testing_support::TestGame>(dir.path());
        game->world->loadScene("s");
        game->frame();
    }
    // Returns whether the tap was taken, then runs a frame, so a test reads the counter after the
    // tap has had a full frame to act.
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
    // The point lies in Label, which spans 250 to 350 across. Glass lies above it but isn't a
    // raycast target, so the tap goes through to Label and from there up to Open.
    EXPECT_TRUE(tapAt(310, 10)) << "a picture inside the button's object passes it up";
    EXPECT_EQ(taps, 2) << "both bindings, in order";
    EXPECT_FALSE(tapAt(0, 0));
}

TEST_F(InputTest, AnInactiveOrNonInteractableButtonDoesNothing) {
    game->object("Open").getComponent<engine::Button>()->interactable = false;
    tapAt(300, 0);
    // Made interactable again so that the second tap fails for being inactive and for no other
    // reason.
    game->object("Open").getComponent<engine::Button>()->interactable = true;
    game->object("Open").setActive(false);
    tapAt(300, 0);
    EXPECT_EQ(taps, 0);
}

// An overlay over the right half of the canvas. tap() answers through covers(), so the area it
// claims and the area where it takes taps are the same.
class Sheet final : public platform::Overlay {
public:
    void draw(platform::DisplayList& list) override {
        platform::ImageDraw image;
        image.picture = "sheet.png";
        // The sheet adds to the items of the list it is handed, yet the test below finds the
        // picture under the world's overlays, apart from the game's own items.
        list.items.push_back(image);
    }
    bool tap(float x, float y) override { return covers(x, y); }
    bool covers(float x, float) const override { return x > 0; }
};

TEST_F(InputTest, OverlaysDrawOverTheGameAndTakeTapsFirst) {
    Sheet sheet;
    // The world is given a bare pointer, so the sheet has to stay alive for as long as frames run
    // or taps are sent.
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
            // Run for each target on each call, so every change below also checks that the listed
            // point leads back to the same button.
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
    // At x = 900 the button, 200 wide, begins at 800, beyond the canvas edge at 540.
    game->object("Open").setLocalPosition({900, 0, 0});
    EXPECT_EQ(listed(), std::vector<std::string>{"Blocked"}) << "off the canvas";
    game->object("Open").setLocalPosition({300, 0, 0});
    Sheet sheet;
    game->world->services().overlays.push_back(&sheet);
    // Open is back at x = 300, under the sheet, while Blocked at -300 lies outside the half it
    // covers.
    EXPECT_EQ(listed(), std::vector<std::string>{"Blocked"}) << "the overlay takes taps right of the centre";
}

// Taps pass over what lies wholly away from them; what a strip holds counts
// wherever the strip has moved it, however far from the strip's own centre.
TEST_F(InputTest, TapsFollowWhatAStripMovedIntoPlace) {
    engine::GameObject& strip = game->world->createObject("Strip");
    engine::GameObject& far = game->world->createObject("Far", &strip);
    far.setLocalPosition({2000, 500, 0});
    // The button's object has no picture of its own. Its child Hotspot is what a tap can hit, and
    // the hit is passed up to the button.
    auto& button = far.addComponent<engine::Button>();
    engine::GameObject& hotspot = game->world->createObject("Hotspot", &far);
    hotspot.setSize({10, 10});
    hotspot.addComponent<engine::Image>();
    auto hits = [&](float x, float y) { return engine::hitTest(*game->world, {x, y}) == &button; };
    auto listed = [&] {
        auto targets = engine::tapTargets(*game->world);
        return std::any_of(targets.begin(), targets.end(), [&](auto& t) { return t.button == &button; });
    };
    // A hit test works at points off the canvas too, while the list of targets leaves them out, so
    // the two answers differ here on purpose.
    EXPECT_TRUE(hits(2000, 500));
    EXPECT_FALSE(listed()) << "off the canvas";
    strip.setLocalPosition({-2000, 0, 0});
    EXPECT_TRUE(hits(0, 500));
    EXPECT_FALSE(hits(2000, 500));
    EXPECT_TRUE(listed());
    // The hotspot is 10 high around y = 500 and ends at 505. Once it is 200 high it reaches 600,
    // and the same point is inside.
    EXPECT_FALSE(hits(0, 550)) << "outside the hotspot";
    hotspot.setSize({10, 200});
    EXPECT_TRUE(hits(0, 550)) << "the hotspot grew";
    hotspot.setLocalPosition({0, -1200, 0});
    EXPECT_FALSE(listed()) << "the hotspot moved away from the button's centre";
    // The hotspot now lies at 500 - 1200 = -700 and still works there. The button isn't listed,
    // because a target's point is the button's own centre, still at (0, 500).
    EXPECT_TRUE(hits(0, -700));
    hotspot.setLocalPosition({0, 0, 0});
    hotspot.setActive(false);
    EXPECT_FALSE(hits(0, 500));
    EXPECT_FALSE(listed());
    hotspot.setActive(true);
    EXPECT_TRUE(listed());
}

TEST_F(InputTest, WorkPostedFromAnotherThreadRunsAtTheStartOfTheNextFrame) {
    platform::MainThreadQueue queue;
    game->world->services().mainThread = &queue;
    // The posted work holds this reference by value and tests it before the call, since the
    // component could be gone by the time the work runs.
    engine::Ref<Counter> counter = game->object("C").getComponent<Counter>();
    std::thread sdk([&] {
        queue.post([counter] {
            if (counter) counter->Count();
        });
    });
    // Waiting for the thread first makes the next check mean something: the work has certainly
    // been posted by then and still hasn't run.
    sdk.join();
    EXPECT_EQ(taps, 0) << "nothing runs outside the frame loop";
    game->frame();
    EXPECT_EQ(taps, 1);
}

}  // namespace
