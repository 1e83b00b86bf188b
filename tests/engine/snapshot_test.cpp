/*
 * Checks that WorldStates can write the state of a world into a list of words and bring the world
 * back to it. The tests capture, change positions, active flags and the number kept by Tally, then
 * restore and compare whole lists. The tracker is tied to the objects it was built on, so the
 * fixture creates it after the scene is loaded and has run a frame; intact tells whether those
 * objects are still the ones in the world, and rebind moves the tracker to a reloaded scene. The
 * last test covers atRest, which reports whether delayed calls or slides are waiting.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/registry.h"
#include "engine/snapshot.h"
#include "engine/tween.h"
#include "engine/world.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace {

// Keeps one number in snapshots, and counts how often it was put back.
class Tally : public engine::Component {
    KELO_COMPONENT(Tally)
    int count = 0;
    // Not written by saveState, so a restore leaves it to count the calls alone.
    int restored = 0;
    void Add() { ++count; }
    void AddLater() { invoke("Add", 0.5f); }
    void saveState(std::vector<std::int32_t>& out) const override { out.push_back(count); }
    // Must read the words in the order and number saveState wrote them, here the single count.
    void restoreState(std::span<const std::int32_t> words) override {
        count = words[0];
        ++restored;
    }
};
KELO_REGISTER(Tally) {
    KELO_OP(Add);
    KELO_OP(AddLater);
}

// Positions give two numbers and z stays 0. Panel starts inactive with an active child, so the
// flag of a parent and that of its child can be told apart.
constexpr const char* kScene = R"({"objects": [
  {"name": "Keeper", "components": [{"type": "Tally"}]},
  {"name": "Door", "position": [7, 0]},
  {"name": "Panel", "active": false, "children": [{"name": "Knob", "position": [0, 5]}]}
]})";

class SnapshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.write("s.json", kScene);
        // Has a Door but no Keeper: sharing one object name with the first scene must not be
        // enough for rebind.
        dir.write("other.json", R"({"objects": [{"name": "Door"}]})");
        game = std::make_unique<testing_support::TestGame>(dir.path());
        game->world->loadScene("s");
        game->frame();
        states = std::make_unique<engine::WorldStates>(*game->world);
    }
    Tally& tally() { return *game->object("Keeper").getComponent<Tally>(); }
    engine::GameObject& door() { return game->object("Door"); }

    testing_support::TempDir dir;
    std::unique_ptr<testing_support::TestGame> game;
    // Declared last and so destroyed first, before the game whose world it tracks.
    std::unique_ptr<engine::WorldStates> states;
};

TEST_F(SnapshotTest, AStateComesBackAsItWasAndOnlyWhatDiffersIsTouched) {
    engine::StateWords start = states->capture();
    door().setLocalPosition({-2500, 0, 0});
    game->object("Panel").setActive(true);
    game->object("Panel/Knob").setActive(false);
    tally().count = 3;
    engine::StateWords changed = states->capture();
    EXPECT_NE(changed, start);

    states->restore(start);
    EXPECT_EQ(door().localPosition(), (engine::Vec3{7, 0, 0}));
    EXPECT_FALSE(game->object("Panel").activeSelf());
    // Reads the object's own flag, which is on although the hidden Panel keeps Knob from being
    // active.
    EXPECT_TRUE(game->object("Panel/Knob").activeSelf());
    EXPECT_EQ(tally().count, 0);
    EXPECT_EQ(states->capture(), start);

    states->restore(changed);
    EXPECT_EQ(door().localPosition(), (engine::Vec3{-2500, 0, 0}));
    EXPECT_TRUE(game->object("Panel").activeSelf());
    EXPECT_FALSE(game->object("Panel/Knob").activeSelf());
    EXPECT_EQ(tally().count, 3);
    EXPECT_EQ(states->capture(), changed);
    int restores = tally().restored;
    door().setLocalPosition({0, 0, 0});
    // Restores the state the world is already in. The door was moved just before, but the capture
    // includes that move, so nothing differs and restoreState must not be called.
    states->restore(states->capture());
    EXPECT_EQ(tally().restored, restores) << "the kept number did not differ, so it was not put back";

    // Reads values straight from the words without restoring them: the door now stands at 0, yet
    // each list gives the place it was captured with.
    EXPECT_EQ(states->positionIn(changed, states->indexOf(door())), (engine::Vec3{-2500, 0, 0}));
    EXPECT_EQ(states->positionIn(start, states->indexOf(door())), (engine::Vec3{7, 0, 0}));
    EXPECT_TRUE(states->activeIn(changed, states->indexOf(game->object("Panel"))));
    EXPECT_EQ(states->keptIn(changed, tally()), engine::StateWords{3});
}

// View 1 is x = -0 after a go-to and x = 0 in the scene: one state.
TEST_F(SnapshotTest, MinusZeroAndZeroAreTheSamePlace) {
    door().setLocalPosition({0.0f, 0, 0});
    engine::StateWords plus = states->capture();
    // The two zeros compare equal as floats but have different bits, so words copied from the raw
    // bits would make two states out of one place.
    door().setLocalPosition({-0.0f, 0, 0});
    EXPECT_EQ(states->capture(), plus);
}

TEST_F(SnapshotTest, ADestroyedOrNewThingIsNoticedAndARebuiltWorldIsFollowed) {
    EXPECT_TRUE(states->intact());
    game->world->createObject("Stranger");
    EXPECT_FALSE(states->intact());

    door().setLocalPosition({-5000, 0, 0});
    tally().count = 2;
    engine::StateWords wanted = states->capture();
    // Loading again replaces the objects with new ones, so the tracker has to be bound to them
    // before it can restore. The words captured earlier stay usable, even though Stranger was in
    // the world at that time and is not in the new one.
    game->world->loadScene("s");
    game->frame();
    ASSERT_TRUE(states->rebind(*game->world));
    EXPECT_TRUE(states->intact());
    states->restore(wanted);
    EXPECT_EQ(door().localPosition(), (engine::Vec3{-5000, 0, 0}));
    EXPECT_EQ(tally().count, 2);

    game->world->destroy(*game->object("Keeper").getComponent<Tally>());
    EXPECT_FALSE(states->intact());
    game->world->loadScene("other");
    game->frame();
    EXPECT_FALSE(states->rebind(*game->world)) << "another scene";
}

// The tracker reads its objects once for many captures; whatever joins or
// leaves the world since is noticed all the same.
TEST_F(SnapshotTest, WhatJoinsOrLeavesAfterAnIntactCheckIsNoticed) {
    engine::StateWords start = states->capture();
    ASSERT_TRUE(states->intact());
    // Added right after a successful check, so an answer remembered from that check would be wrong
    // here.
    auto& extra = door().addComponent<Tally>();
    EXPECT_FALSE(states->intact()) << "a component more";
    game->world->destroy(extra);
    game->frame();
    EXPECT_TRUE(states->intact()) << "gone again";

    door().setLocalPosition({1, 2, 0});
    EXPECT_NE(states->capture(), start);
    game->world->destroy(door());
    EXPECT_FALSE(states->intact());
    // The door was moved to {1, 2, 0} before it was destroyed, and that last place must not linger
    // in the words.
    EXPECT_EQ(states->capture(), start) << "a destroyed object is in no state";
    game->frame();
    EXPECT_EQ(states->capture(), start);
}

// A capture reads again only the objects the world logged as changed since
// the last one; it must say what a look at every object says.
TEST_F(SnapshotTest, ACaptureFromTheChangeLogIsTheCaptureOfEveryObject) {
    auto everyObject = [&] {
        int other = 0;
        game->world->keepChangeLog(&other);  // the tracker loses the log and looks at everything
        return states->capture();
    };
    engine::GameObject& knob = game->object("Panel/Knob");
    engine::StateWords start = states->capture();
    // Each step works on what the one before it left, so the order matters and the second pass has
    // to begin from the same state as the first.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"a move",
         [&] {
             door().setLocalPosition({-2500, 0, 0});
         }},
        {"shown, and a child hidden", [&] { game->object("Panel").setActive(true), knob.setActive(false); }},
        {"moved back where it started",
         [&] {
             door().setLocalPosition({7, 0, 0});
         }},
        {"moved twice",
         [&] {
             knob.setLocalPosition({1, 1, 0}), knob.setLocalPosition({2, 2, 0});
         }},
        {"a restore", [&] { states->restore(start); }},
        {"a restore, then a move",
         [&] {
             door().setLocalPosition({3, 0, 0});
             states->restore(states->capture());
             states->restore(start);
             knob.setLocalPosition({4, 4, 0});
         }},
        {"more changes than the log keeps",
         [&] {
             // The last i is 19999, and 19999 % 7 is 0, so the door ends at x = 0. A capture that
             // relied on a log that had run full could report one of the other places.
             for (int i = 0; i < 20000; ++i) door().setLocalPosition({static_cast<float>(i % 7), 0, 0});
         }},
    };
    std::vector<engine::StateWords> logged;
    for (const auto& [what, step] : steps) {
        step();
        logged.push_back(states->capture());
    }
    // The first pass captured with the help of the log. The second repeats the steps from the same
    // start and captures by looking at every object, so the two lists must agree step by step.
    states->restore(start);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].second();
        EXPECT_EQ(logged[i], everyObject()) << steps[i].first;
    }
}

TEST_F(SnapshotTest, AtRestOnceNoDelayedCallOrSlideWaits) {
    EXPECT_TRUE(engine::atRest(*game->world));
    game->world->run(tally(), *engine::Registry::instance().of<Tally>().operation("AddLater"));
    EXPECT_FALSE(engine::atRest(*game->world));
    // Passes the 0.5 s delay of AddLater, after which no call waits and the count shows that it
    // ran once.
    game->runFor(0.6);
    EXPECT_TRUE(engine::atRest(*game->world));
    EXPECT_EQ(tally().count, 1);
    game->world->tweens().moveLocal(door(), {100, 0, 0}, 0.8f);
    EXPECT_FALSE(engine::atRest(*game->world));
    // Passes the 0.8 s of the slide, which must no longer count as waiting once it has arrived.
    game->runFor(0.9);
    EXPECT_TRUE(engine::atRest(*game->world));
}

}  // namespace
