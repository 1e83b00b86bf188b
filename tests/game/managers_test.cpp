/*
 * Checks how the flag store and the sound player behave as single instances found through
 * Instance(). The fixture writes three small scenes: one with both managers, one with a second
 * copy of each, and an empty one. Tests load them in turn and compare addresses, flags and
 * remaining components to see which instance survives. Others cover a lookup with no manager
 * present, the flag reset and the numbered sound effects.
 */
#include <gtest/gtest.h>

#include "engine/registry.h"
#include "engine/ui/text.h"
#include "game/kelo_audio_manager.h"
#include "game/kelo_flag_manager.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace {

using game::keloAudioManager;
using game::keloFlagManager;

// Asks for the flag store in its creation step, which runs before the store's own.
class EarlyAsker : public engine::Component {
    KELO_COMPONENT(EarlyAsker)
    keloFlagManager* found = nullptr;

protected:
    // Keeps the address so the test can compare it with the component that sits on the Flags
    // object.
    void awake() override { found = &keloFlagManager::Instance(); }
};
KELO_REGISTER(EarlyAsker) {}

class ManagersTest : public ::testing::Test {
protected:
    // Asker is listed ahead of Flags in the first scene, which is what makes its lookup come
    // early. The later scene puts the second sound player on an object that also carries a text,
    // so that losing the component and losing the object can be told apart.
    void SetUp() override {
        dir.write("first.json", R"({"objects": [
            {"name": "Asker", "components": [{"type": "EarlyAsker"}]},
            {"name": "Flags", "components": [{"type": "keloFlagManager"}]},
            {"name": "Audio", "components": [{"type": "keloAudioManager", "clip": ["a.wav", "b.wav"]}]} ]})");
        dir.write("later.json", R"({"objects": [
            {"name": "Flags", "components": [{"type": "keloFlagManager"}]},
            {"name": "Sound", "components": [{"type": "keloAudioManager"}, {"type": "Text", "text": "still here"}]} ]})");
        dir.write("empty.json", R"({"objects": []})");
        game = std::make_unique<testing_support::TestGame>(dir.path());
    }
    // Declared before the game so that it is destroyed after it: the scene files outlive the world
    // that loads them.
    testing_support::TempDir dir;
    std::unique_ptr<testing_support::TestGame> game;
};

TEST_F(ManagersTest, LookupBeforeTheCreationStepFindsTheStoreWhichThenKeepsItsObject) {
    game->world->loadScene("first");
    auto* flags = game->object("Flags").getComponent<keloFlagManager>();
    EXPECT_EQ(game->object("Asker").getComponent<EarlyAsker>()->found, flags);
    EXPECT_TRUE(game->object("Flags").keptAcrossScenes());
    // The empty scene brings no store of its own, so the lookup below can only succeed with the
    // one carried over.
    game->world->loadScene("empty");
    EXPECT_EQ(&keloFlagManager::Instance(), flags);
}

TEST_F(ManagersTest, ACopyInALaterSceneGoesAndTheSurvivorKeepsItsFlags) {
    game->world->loadScene("first");
    keloFlagManager::Instance().flags[42] = true;
    // A reference to the first player, held across the scene change; its address is compared with
    // the survivor's further down.
    keloAudioManager& audio = keloAudioManager::Instance();
    game->world->loadScene("later");
    game->frame();

    // The flag store's copy took its whole object with it ...
    int stores = 0;
    // The comparison adds 0 or 1 for each root, so the sum is the number of root objects that
    // carry a store.
    for (auto& root : game->world->roots()) stores += root->getComponent<keloFlagManager>() != nullptr;
    EXPECT_EQ(stores, 1);
    EXPECT_TRUE(keloFlagManager::Instance().flags[42]);
    // ... the sound player's copy only itself: its object and the text on it stay.
    auto& sound = game->object("Sound");
    EXPECT_EQ(sound.getComponent<keloAudioManager>(), nullptr);
    EXPECT_EQ(sound.getComponent<engine::Text>()->text(), "still here");
    EXPECT_EQ(&keloAudioManager::Instance(), &audio);
    EXPECT_EQ(audio.clip.size(), 2u);
}

TEST_F(ManagersTest, NoManagerLogsExactlyOneLinePerLookupAndStopsTheCaller) {
    game->world->loadScene("empty");
    bool reachedAfterLookup = false;
    // Two failed lookups must give two lines in the log. Each runs in its own guard, so the first
    // failure ends only its own callback and the loop goes on.
    for (int i = 0; i < 2; ++i)
        game->world->guard("test", [&] {
            keloFlagManager::Instance().flags[1] = true;
            reachedAfterLookup = true;
        });
    EXPECT_FALSE(reachedAfterLookup);
    ASSERT_EQ(game->platform.log.lines().size(), 2u);
    EXPECT_EQ(game->platform.log.lines()[0].text, "keloFlagManageris nothing");
    EXPECT_TRUE(game->platform.log.lines()[0].error);
}

TEST_F(ManagersTest, ResetFlagsLeaves256ClearFlags) {
    game->world->loadScene("first");
    auto& store = keloFlagManager::Instance();
    // The first and the last valid index, so a reset that missed either end would be noticed.
    store.flags[0] = store.flags[255] = true;
    store.ResetFlags();
    ASSERT_EQ(store.flags.size(), 256u);
    EXPECT_EQ(std::count(store.flags.begin(), store.flags.end(), true), 0);
}

TEST_F(ManagersTest, PlaySEPlaysTheNumberedClipOnlyWhileSoundIsOn) {
    game->world->loadScene("first");
    auto& audio = keloAudioManager::Instance();
    // Clip numbers count from 0, so 1 is b.wav. Of the three calls only this one may reach the
    // audio platform, at full volume.
    audio.PlaySE(1);
    audio.PlaySE(7);  // outside the table: nothing plays, one error line
    audio.se = false;
    audio.PlaySE(0);
    ASSERT_EQ(game->platform.audio.effects.size(), 1u);
    EXPECT_EQ(game->platform.audio.effects[0], (std::pair<std::string, float>{"b.wav", 1.0f}));
    EXPECT_EQ(game->platform.log.count("keloAudioManager has no sound effect number 7."), 1u);
}

}  // namespace
