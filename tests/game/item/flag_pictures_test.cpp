// Pictures that a flag shows follow the flag both ways, every frame, from the
// scene's first frame on, whatever the scene starts them as.
#include "game/item/flag_pictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "game/kelo_flag_manager.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace {

using testing_support::TempDir;
using testing_support::TestGame;

// Gear (flag 120) starts shown in the scene; Lamp and Sky share flag 123.
class FlagPicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.write("shown.json", R"({"objects": [
            {"prefab": "Managers"},
            {"name": "Gear", "components": [{"type": "Image", "raycastTarget": false}]},
            {"name": "Lamp", "active": false, "components": [{"type": "Image", "raycastTarget": false}]},
            {"name": "Sky", "active": false, "components": [{"type": "Image", "raycastTarget": false}]},
            {"name": "Shown", "components": [{"type": "FlagPictures", "pictures": ["Gear", "Lamp", "Sky"],
                                               "flags": [120, 123, 123]}]} ]})");
        std::filesystem::copy(std::filesystem::path(KELO_SCENES_DIR) / "prefabs", dir.path() / "prefabs",
                              std::filesystem::copy_options::recursive);
        game = std::make_unique<TestGame>(dir.path());
        game->world->loadScene("shown");
    }
    std::set<std::string> shownAfterAFrameWith(const std::set<int>& set) {
        auto& flags = game::keloFlagManager::Instance().flags;
        for (std::size_t i = 0; i < flags.size(); ++i) flags[i] = set.count(static_cast<int>(i)) > 0;
        game->frame();
        std::set<std::string> out;
        for (const char* name : {"Gear", "Lamp", "Sky"})
            if (game->object(name).activeSelf()) out.insert(name);
        return out;
    }
    TempDir dir;
    std::unique_ptr<TestGame> game;
};

TEST_F(FlagPicturesTest, EachPictureIsShownExactlyWhileItsFlagIsSet) {
    // In this order, so that every flag is set and then cleared again.
    const std::pair<std::set<int>, std::set<std::string>> rows[] = {
        {{}, {}}, {{120}, {"Gear"}}, {{120, 123}, {"Gear", "Lamp", "Sky"}}, {{123, 124}, {"Lamp", "Sky"}}, {{}, {}},
    };
    for (const auto& [flags, shown] : rows) {
        SCOPED_TRACE(testing::PrintToString(flags));
        EXPECT_EQ(shownAfterAFrameWith(flags), shown);
    }
}

}  // namespace
