/*
 * Checks the room's music and its sound buttons, from taps and slider moves through to what the
 * platform's audio receives. Flag 149 holds the music-off choice and travels with the saved game,
 * while the volume is not kept and returns to the scene's 0.6 at a room start.
 */
#include <gtest/gtest.h>

#include "engine/ui/music_player.h"
#include "engine/ui/slider.h"
#include "game/rooms/room_fixture.h"
#include "game/sebgm/bgm_manager_kelo.h"

namespace {

using testing_support::Room;

const char* kMusic = "Canvas/BgmWindow/";

struct MusicRoom : Room {
    // Looked up afresh at each call, so it can be used again after a scene change, when a
    // reference taken earlier may no longer hold.
    engine::MusicPlayer& player() { return *game.object("Canvas/BGM").getComponent<engine::MusicPlayer>(); }
    engine::Slider& slider() { return *game.object("Canvas/BgmWindow/Slider").getComponent<engine::Slider>(); }
    void continueSavedGame() {
        game.world->loadScene("kelotitle");
        game.frame();
        game.tap("Canvas/Continue");
        game.runFor(1.1);
    }
    void newGame() {
        game.world->loadScene("kelotitle");
        game.frame();
        game.tap("Canvas/NewGame");
        game.runFor(1.1);
    }
};

TEST(MusicTest, TheRoomStartsItsMusicAndTheSliderShowsItsVolume) {
    MusicRoom room;
    EXPECT_TRUE(room.player().isPlaying());
    EXPECT_FLOAT_EQ(room.slider().value(), 0.6f);
}

TEST(MusicTest, MusicOffIsKeptInFlag149AcrossSaveAndContinueButNotANewGame) {
    MusicRoom room;
    room.game.tap(std::string(kMusic) + "Off");
    EXPECT_FALSE(room.player().isPlaying());
    EXPECT_TRUE(room.flags()[149]);
    room.hotspot("Save");

    room.continueSavedGame();
    ASSERT_EQ(room.game.world->sceneName(), "keloroom1");
    EXPECT_FALSE(room.player().isPlaying());
    // The player component could report silence while the device still played, so the platform's
    // side is checked as well.
    EXPECT_FALSE(room.game.platform.audio.playing);

    room.newGame();
    EXPECT_FALSE(room.flags()[149]);
    EXPECT_TRUE(room.player().isPlaying());
}

TEST(MusicTest, OnAndOffActEvenWhenAlreadyInThatStateAndLeaveTheFlagToMatch) {
    MusicRoom room;
    room.forget();
    room.game.tap(std::string(kMusic) + "On");
    room.game.tap(std::string(kMusic) + "Off");
    room.game.tap(std::string(kMusic) + "Off");
    // The music is already playing when On is tapped and already stopped at the second Off, yet
    // both appear in the trace: the buttons do not skip a repeat.
    EXPECT_EQ(room.game.trace.kinds("music"), (std::vector<std::string>{"play", "stop", "stop"}));
    EXPECT_TRUE(room.flags()[149]);
    room.game.tap(std::string(kMusic) + "On");
    EXPECT_FALSE(room.flags()[149]);
}

TEST(MusicTest, TheSliderSetsTheVolumeAtOnceAndARoomStartGoesBackToTheSceneVolume) {
    MusicRoom room;
    room.slider().slideTo(0.25f);
    room.frame();
    EXPECT_FLOAT_EQ(room.player().getVolume(), 0.25f);
    EXPECT_FLOAT_EQ(room.game.platform.audio.music.back().volume, 0.25f);
    // Runs the operation with a number passed in as its argument, apart from the slider.
    const auto* setVolume = engine::Registry::instance().of<game::BgmManagerKelo>().operation("SetVolume");
    room.game.world->run(room.game.component<game::BgmManagerKelo>(), *setVolume, engine::Arg{0.4f});
    EXPECT_FLOAT_EQ(room.player().getVolume(), 0.4f);
    room.enter();
    EXPECT_FLOAT_EQ(room.player().getVolume(), 0.6f);
    EXPECT_FLOAT_EQ(room.slider().value(), 0.6f);
}

TEST(MusicTest, TheWindowSlidesInAndOutWithATapSound) {
    MusicRoom room;
    room.game.tap("Canvas/Inventory/MusicButton");
    room.game.tap(std::string(kMusic) + "Close");
    EXPECT_EQ(room.game.trace.kinds("tween"),
              (std::vector<std::string>{"Canvas/BgmWindow 0 0 0 0.8", "Canvas/BgmWindow -4500 0 0 0.8"}));
    EXPECT_EQ(room.sounds(), (std::vector<std::string>{"8", "8"}));
    // Both slides take 0.8 s, so 0.9 s is enough for the window to come to rest at its closed
    // place.
    room.game.runFor(0.9);
    EXPECT_EQ(room.game.object("Canvas/BgmWindow").localPosition().x, -4500);
}

TEST(SoundButtonsTest, EachPlaysItsNumberOverWhatStillSounds) {
    Room room;
    room.hotspot("SE2");
    room.hotspot("SE14");
    EXPECT_EQ(room.sounds(), (std::vector<std::string>{"2", "14"}));
    auto& effects = room.game.platform.audio.effects;
    // Guards the size() - 2 below, which would wrap round to a huge index on a shorter list.
    ASSERT_GE(effects.size(), 2u);
    // The number in the file name has two digits, so SE2 plays se02.ogg.
    EXPECT_EQ(effects[effects.size() - 2].first, "sounds/se02.ogg");
    EXPECT_EQ(effects.back().first, "sounds/se14.ogg");
    EXPECT_EQ(effects.back().second, 1.0f);
}

}  // namespace
