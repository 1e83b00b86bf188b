// A seeded monkey plays every scene on Android: random taps (on buttons and
// anywhere), back keys and trips to the background. After every frame at
// most one item is selected, and no flag outside the catalogue is set.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <random>
#include <sstream>

#include "engine/ui/button.h"
#include "game/kelo_flag_manager.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace {

// The indices the game uses; every other one is reserved and never set in play.
bool inCatalogue(int index) {
    return index <= 30 || (index >= 78 && index <= 93) || (index >= 104 && index <= 128) ||
           (index >= 147 && index <= 150);
}

// What is wrong with the flags now, or nothing.
std::string brokenRule(const std::vector<bool>& flags) {
    int selected = 0;
    for (int i = 11; i <= 20; ++i) selected += flags[static_cast<std::size_t>(i)];
    if (selected > 1) return std::to_string(selected) + " items selected at once";
    for (int i = 0; i < game::keloFlagManager::kCount; ++i)
        if (flags[static_cast<std::size_t>(i)] && !inCatalogue(i)) return "flag " + std::to_string(i) + " set";
    return {};
}

// The centres of the buttons a finger could reach: active, and on the canvas.
void collectButtons(const engine::GameObject& object, std::vector<engine::Vec2>& out) {
    if (!object.activeSelf()) return;
    if (auto* button = object.getComponent<engine::Button>(); button && button->isActiveAndEnabled()) {
        engine::Vec3 at = object.worldPosition();
        if (std::abs(at.x) <= 540 && std::abs(at.y) <= 960) out.push_back({at.x, at.y});
    }
    for (const auto& child : object.children()) collectButtons(*child, out);
}

class Monkey {
public:
    Monkey(testing_support::TestGame& game, unsigned seed) : game_(game), random_(seed) {}

    // One event and the frames after it; false, with `failure` set, when a rule broke.
    bool step(std::string& failure) {
        int kind = pick(0, 99);
        if (kind < 80) tap();
        else if (kind < 90) {
            note("key back");
            game_.world->setBackKeyDown(true);
        } else {
            note("background");
            game_.world->applicationPause(true);
            if (!frames(pick(1, 5), failure)) return false;
            game_.world->applicationPause(false);
        }
        // Mostly a quick next tap, now and then a wait long enough for a fade or a delayed call.
        return frames(pick(0, 24) == 0 ? pick(10, 60) : pick(0, 2), failure);
    }

    std::string recent() const {
        std::ostringstream out;
        for (const auto& e : recent_) out << "  " << e << "\n";
        return out.str();
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    void tap() {
        std::vector<engine::Vec2> buttons;
        for (const auto& root : game_.world->roots()) collectButtons(*root, buttons);
        engine::Vec2 at{static_cast<float>(pick(-540, 540)), static_cast<float>(pick(-960, 960))};
        if (!buttons.empty() && pick(0, 1) == 0)
            at = buttons[static_cast<std::size_t>(pick(0, static_cast<int>(buttons.size()) - 1))];
        note("tap " + std::to_string(static_cast<int>(at.x)) + " " + std::to_string(static_cast<int>(at.y)));
        game_.world->tapAt(at);
    }

    bool frames(int count, std::string& failure) {
        for (int i = 0; i < count; ++i) {
            // Frames as long as the window's, from 1/60 s to its longest of 0.1 s.
            game_.world->frame(std::uniform_real_distribution<float>(1.0f / 60, 0.1f)(random_));
            game_.platform.device.quitAsked = false;  // the quit dialog's yes: the monkey plays on
            if (auto* store = game_.world->findComponent<game::keloFlagManager>())
                if (failure = brokenRule(store->flags); !failure.empty()) return false;
        }
        return true;
    }

    void note(std::string event) {
        recent_.push_back(game_.world->sceneName() + " at " + std::to_string(game_.world->time()) + " s: " + event);
        if (recent_.size() > 12) recent_.pop_front();
    }

    testing_support::TestGame& game_;
    std::mt19937 random_;
    std::deque<std::string> recent_;
};

// The sanitizer build is a Debug build, some twenty times slower: a quarter
// of the events there still finds memory errors; the normal suite plays them all.
#ifdef __SANITIZE_ADDRESS__
constexpr int kEvents = 5000;
#else
constexpr int kEvents = 20000;
#endif

TEST(MonkeyTest, RandomPlayOfEverySceneKeepsTheFlagsWithinTheirRules) {
    constexpr unsigned kSeed = 20241224;
    const auto scenes = engine::SceneLibrary(KELO_SCENES_DIR).names();
    const int count = static_cast<int>(scenes.size());
    for (int s = 0; s < count; ++s) {
        testing_support::TestGame game;
        testing_support::TempDir data;  // shares and saves land here
        game.platform.device.os = platform::OsPlatform::Android;
        game.platform.device.data = data.path();
        game.platform.screen.width = game.platform.screen.height = 4;  // shared pictures cost nothing
        game.world->loadScene(scenes[static_cast<std::size_t>(s)]);
        const unsigned seed = kSeed + static_cast<unsigned>(s);
        Monkey monkey(game, seed);
        // The events shared out among the scenes.
        for (int i = 0, events = kEvents / count + (s < kEvents % count); i < events; ++i) {
            std::string failure;
            ASSERT_TRUE(monkey.step(failure))
                << failure << " after event " << i << " from scene " << scenes[static_cast<std::size_t>(s)] << " (seed "
                << seed << "); the last events:\n"
                << monkey.recent();
        }
    }
}

}  // namespace
