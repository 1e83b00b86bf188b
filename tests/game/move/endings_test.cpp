/*
 * Checks the two ending scenes: the music they start with, the link buttons and the way back to
 * the title. Ending goes through the boot scene first, sets the music flag there and then loads
 * the ending, so the flag reaches it from an earlier scene as in play. The results are read from
 * the recorded music events, the opened pages and the name of the current scene.
 */
#include <gtest/gtest.h>

#include "game/kelo_flag_manager.h"
#include "support/test_game.h"

namespace {

using testing_support::TestGame;

// An ending scene entered with the music flag as the room left it.
struct Ending {
    Ending(const std::string& scene, bool musicOff) {
        game.world->loadScene("boot");
        game.frame();
        // Needs the flag store that the boot scene brought in. The music list is cleared next, so
        // that only events caused by the ending are left in it.
        game::keloFlagManager::Instance().flags[149] = musicOff;
        game.platform.audio.music.clear();
        game.world->loadScene(scene);
        game.frame();
    }
    TestGame game;
};

struct MusicCase {
    const char* scene;
    bool musicOff;
    const char* expected;  // the music events at the start, "what clip"
};
// GoogleTest finds this by argument type and uses it to describe the parameter in its messages.
void PrintTo(const MusicCase& c, std::ostream* os) { *os << c.scene << (c.musicOff ? " off" : " on"); }

class EndingMusicTest : public ::testing::TestWithParam<MusicCase> {};

TEST_P(EndingMusicTest, FollowsTheMusicFlagOfTheRoom) {
    Ending ending(GetParam().scene, GetParam().musicOff);
    // Further frames after the first, so music started or stopped again on a later frame would
    // show up as an extra event.
    ending.game.frames(10);
    std::string events;
    // Joins the events as "what clip". A stop carries no clip, so its text ends in a space.
    for (auto& e : ending.game.platform.audio.music) events += (events.empty() ? "" : ", ") + e.what + " " + e.clip;
    EXPECT_EQ(events, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(BothEndings, EndingMusicTest,
                         ::testing::Values(MusicCase{"keloending1", false, "play music/ending1.ogg"},
                                           MusicCase{"keloending1", true, "stop "},
                                           MusicCase{"keloending2", false, "play music/ending2.ogg"},
                                           MusicCase{"keloending2", true, "stop "}));

TEST(EndingTest, LinkButtonsOpenTheirPagesAsOftenAsTappedAndStayInTheScene) {
    Ending ending("keloending2", false);
    // Follow is tapped twice, and its page must be in the list twice.
    for (const char* button : {"Canvas/Follow", "Canvas/Review", "Canvas/Games", "Canvas/Follow"})
        ending.game.tap(button);
    EXPECT_EQ(ending.game.platform.device.urls,
              (std::vector<std::string>{"https://example.com/maker/twitter", "https://example.com/store/room-escape",
                                        "https://example.com/store/developer", "https://example.com/maker/twitter"}));
    EXPECT_EQ(ending.game.world->sceneName(), "keloending2");
}

TEST(EndingTest, TitleButtonFadesToTheTitleOver3s) {
    Ending ending("keloending1", false);
    ending.game.tap("Canvas/Title");
    // 2.9 s is just short of the fade; the 0.2 s below carries it past 3 s.
    ending.game.runFor(2.9);
    EXPECT_EQ(ending.game.world->sceneName(), "keloending1");
    ending.game.runFor(0.2);
    EXPECT_EQ(ending.game.world->sceneName(), "kelotitle");
}

}  // namespace
