/*
 * Checks the room's windows, dialogs, save notices, links and back key by tapping buttons and
 * reading what follows. Room takes the way a player does, from boot through the title into the
 * room, and can be given its own preferences so that saving fails. A window counts as open when
 * its x is 0 and as put away when it stands thousands of units to the side. Tests read positions
 * and active states, or clear the trace and the sound list just before a tap so that only its
 * effects remain.
 */
#include <gtest/gtest.h>

#include "engine/registry.h"
#include "engine/ui/text.h"
#include "game/kelo_flag_manager.h"
#include "game/move/moves_window_kelo.h"
#include "platform/headless/memory_preferences.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace {

using testing_support::TestGame;

// Returns the live flags of the current store, not a copy: writing through it changes the game. It
// needs a loaded store, so a Room has to exist first.
std::vector<bool>& flags() { return game::keloFlagManager::Instance().flags; }

// The room reached from the title with one of its two buttons, as a player gets there.
// Going back to the title and continuing stands for a later start of the app:
// only the saved flags come back.
struct Room {
    // A null preferences pointer is handed on to TestGame as it is. The boot scene is loaded once
    // here, and enter() can then be called again for the same game.
    explicit Room(std::unique_ptr<platform::Preferences> preferences = nullptr)
        : game(KELO_SCENES_DIR, std::move(preferences)) {
        game.world->loadScene("boot");
        game.frame();
        enter("NewGame");
    }
    void enter(const char* titleButton) {
        game.world->loadScene("kelotitle");
        game.frame();
        game.tap(std::string("Canvas/") + titleButton);
        // Long enough for the title to give way to the room. The check after it throws, so a test
        // ends here with a clear reason and does not go on in the wrong scene.
        game.runFor(1.1);
        if (game.world->sceneName() != "keloroom1") throw std::runtime_error("the room did not open");
    }
    float x(const char* path) { return game.object(path).localPosition().x; }
    bool saved() { return game.object("Canvas/Menu/Saved").activeSelf(); }
    bool notSaved() { return game.object("Canvas/Menu/NotSaved").activeSelf(); }
    TestGame game;
};

TEST(FirstRunWindowsTest, NewGameShowsBothClosingBothThenSavingKeepsThemAwayOnContinue) {
    Room room;
    EXPECT_EQ(room.x("Canvas/Story"), 0);
    EXPECT_EQ(room.x("Canvas/Howto"), 0);

    room.game.tap("Canvas/Story/Close");
    room.game.tap("Canvas/Howto/Close");
    EXPECT_TRUE(flags()[147]);
    EXPECT_TRUE(flags()[148]);
    // Saved only after both windows are closed, so flags 147 and 148 are in the save that Continue
    // reads back.
    room.game.tap("Canvas/Menu/Save");

    room.enter("Continue");
    EXPECT_EQ(room.x("Canvas/Story"), -7500);
    EXPECT_EQ(room.x("Canvas/Howto"), -3000);

    room.enter("NewGame");
    EXPECT_EQ(room.x("Canvas/Story"), 0) << "a new game clears the flags, so both come back";
    EXPECT_EQ(room.x("Canvas/Howto"), 0);
}

TEST(FirstRunWindowsTest, ClosingTheStoryWithoutSavingBringsItBackFromTheOlderSave) {
    Room room;
    room.game.tap("Canvas/Howto/Close");
    room.game.tap("Canvas/Menu/Save");
    // Closed after the save, so this change lives only in the running game. Continue brings back
    // the older flags, in which just the how-to window was closed.
    room.game.tap("Canvas/Story/Close");

    room.enter("Continue");
    EXPECT_EQ(room.x("Canvas/Story"), 0);
    EXPECT_EQ(room.x("Canvas/Howto"), -3000);
}

// Every window and dialog button: its sound, and the one move it starts.
struct WindowCase {
    const char* button;
    std::vector<std::string> sounds;
    const char* kind;  // "tween" for a slide, "pos" for a move at once
    // The window's path, then its target x, y and z, and for a slide also its length in seconds.
    const char* move;
};
void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.button; }

class WindowMoveTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(WindowMoveTest, PlaysItsSoundAndMovesItsWindowToItsTarget) {
    const WindowCase& c = GetParam();
    Room room;
    // Entering the room already moved windows and may have played sounds; cleared so that the
    // lists below hold only what this tap does.
    room.game.trace.events.clear();
    room.game.platform.audio.effects.clear();
    room.game.tap(c.button);

    std::vector<std::string> moves;
    for (auto& e : room.game.trace.events)
        if (e.kind == "tween" || e.kind == "pos") moves.push_back(e.kind + " " + e.details);
    // The whole list is compared, so a second move fails the test too. It also proves a slide to
    // where the window already stands, as with HowToPlay in a new game, where the end position
    // alone would say nothing.
    EXPECT_EQ(moves, (std::vector<std::string>{std::string(c.kind) + " " + c.move}));
    std::vector<std::string> sounds;
    for (auto& [clip, volume] : room.game.platform.audio.effects) sounds.push_back(clip);
    EXPECT_EQ(sounds, c.sounds);

    // The window ends where the trace said, whatever its easing.
    room.game.runFor(0.9);
    std::string move = c.move;
    std::string path = move.substr(0, move.find(' '));
    // stof stops at the first space: from "Canvas/Howto -3000 0 0 0.8" the path is cut off and
    // -3000 is read. The targets all lie on the x axis, so y and z are expected to be 0.
    float target = std::stof(move.substr(path.size() + 1));
    EXPECT_EQ(room.game.object(path).localPosition(), (engine::Vec3{target, 0, 0}));
}

const std::vector<std::string> kWindowSound{"sounds/se08.ogg"};
const std::vector<std::string> kSilent{};

INSTANTIATE_TEST_SUITE_P(
    EveryButton, WindowMoveTest,
    ::testing::Values(WindowCase{"Canvas/Story/Close", kWindowSound, "pos", "Canvas/Story -7500 0 0"},
                      WindowCase{"Canvas/Howto/Close", kWindowSound, "tween", "Canvas/Howto -3000 0 0 0.8"},
                      WindowCase{"Canvas/Menu/HowToPlay", kWindowSound, "tween", "Canvas/Howto 0 0 0 0.8"},
                      WindowCase{"Canvas/MenuButton", kWindowSound, "tween", "Canvas/Menu 0 0 0 0.8"},
                      WindowCase{"Canvas/Menu/Close", kWindowSound, "tween", "Canvas/Menu 3000 0 0 0.8"},
                      WindowCase{"Canvas/Menu/Links", kWindowSound, "tween", "Canvas/SNS 0 0 0 0.8"},
                      WindowCase{"Canvas/SNS/Close", kWindowSound, "tween", "Canvas/SNS -6500 0 0 0.8"},
                      WindowCase{"Canvas/Menu/Hint", kWindowSound, "tween", "Canvas/Hint 0 0 0 0.8"},
                      WindowCase{"Canvas/Hint/Close", kWindowSound, "tween", "Canvas/Hint -9000 0 0 0.8"},
                      WindowCase{"Canvas/Menu/TitleBack", kWindowSound, "pos", "Canvas/TitleBack 0 0 0"},
                      WindowCase{"Canvas/TitleBack/Close", kWindowSound, "pos", "Canvas/TitleBack 6500 0 0"},
                      WindowCase{"Canvas/TitleBack/Go", kSilent, "pos", "Canvas/TitleDialog 0 0 0"},
                      WindowCase{"Canvas/TitleDialog/No", kSilent, "pos", "Canvas/TitleDialog 6500 0 0"},
                      WindowCase{"Canvas/QuitDialog/No", kSilent, "pos", "Canvas/QuitDialog 4500 0 0"}));

TEST(SavedNoticeTest, ShownBySaveHiddenByClosingTheMenuOrTheLinksOnly) {
    Room room;
    EXPECT_FALSE(room.saved());
    // Marks the save: flag 30 must arrive under its key, which has the number padded to three
    // digits.
    flags()[30] = true;
    room.game.platform.audio.effects.clear();
    room.game.tap("Canvas/Menu/Save");
    EXPECT_EQ(room.game.platform.preferences->getInt("keloflag030"), 1);
    EXPECT_EQ(room.game.platform.audio.effects.back().first, "sounds/se00.ogg");
    EXPECT_TRUE(room.saved());

    // The buttons are tapped by path without opening their windows first, since closing is what
    // matters here.
    room.game.tap("Canvas/Hint/Close");
    room.game.tap("Canvas/TitleBack/Close");
    EXPECT_TRUE(room.saved()) << "the hint and title-back windows leave the notice alone";
    room.game.tap("Canvas/Menu/Close");
    EXPECT_FALSE(room.saved());
    // Shown again, because the menu has just hidden the notice and the links window must be seen
    // to hide it on its own.
    room.game.tap("Canvas/Menu/Save");
    EXPECT_TRUE(room.saved());
    room.game.tap("Canvas/SNS/Close");
    EXPECT_FALSE(room.saved());
}

// A store whose every batch fails at its commit, as a full disk or a
// read-only file makes it (running as root, permissions would not).
class FailingCommits final : public platform::Preferences {
public:
    int getInt(std::string_view key) override { return values_.getInt(key); }
    void setInt(std::string_view key, int value) override { values_.setInt(key, value); }
    void beginBatch() override { values_.beginBatch(); }
    // Drops the batch before reporting failure, so values written in it do not stay behind and a
    // later getInt gives what was there before.
    bool commitBatch() override {
        values_.abandonBatch();
        return false;
    }
    void abandonBatch() override { values_.abandonBatch(); }

private:
    platform::MemoryPreferences values_;
};

TEST(SavedNoticeTest, AFailedSaveShowsNotSavedWithoutTheSuccessSound) {
    Room room(std::make_unique<FailingCommits>());
    EXPECT_FALSE(room.notSaved());
    // Would be written as 1 by a save that succeeds; the 0 read back below shows that nothing of
    // the failed batch was kept.
    flags()[30] = true;
    room.game.platform.audio.effects.clear();
    room.game.tap("Canvas/Menu/Save");
    EXPECT_EQ(room.game.platform.preferences->getInt("keloflag030"), 0);
    // The message reads front() only when the check fails, and then the list has at least one
    // entry.
    EXPECT_TRUE(room.game.platform.audio.effects.empty()) << room.game.platform.audio.effects.front().first;
    EXPECT_FALSE(room.saved());
    EXPECT_TRUE(room.notSaved());

    room.game.tap("Canvas/Menu/Close");
    EXPECT_FALSE(room.notSaved()) << "closing the menu puts the notice away like the saved one";
}

// A room whose windows controller has only its first seven windows and
// notices set, none of them the not-saved notice.
TEST(SavedNoticeTest, WithoutANotSavedNoticeTheWindowsStillWorkAndAFailedSaveShowsNothing) {
    testing_support::TempDir dir;
    // The clip table has its two sounds at 0 and 8, with empty names between them to keep those
    // positions. Story and Howto start off to the side, so finding them at 0 after the first frame
    // shows that the controller moved them.
    dir.write("room.json", R"({"objects": [
        {"name": "Flags", "components": [{"type": "keloFlagManager"}]},
        {"name": "Audio", "components": [{"type": "keloAudioManager", "clip": ["sounds/se00.ogg", "", "", "", "", "", "", "", "sounds/se08.ogg"]}]},
        {"name": "Story", "position": [-7500, 0]}, {"name": "Howto", "position": [-3000, 0]},
        {"name": "Menu", "position": [0, 0], "children": [{"name": "Saved"}]},
        {"name": "SNS", "position": [0, 0]}, {"name": "Hint", "position": [-9000, 0]}, {"name": "TitleBack", "position": [6500, 0]},
        {"name": "Windows", "components": [{"type": "MovesWindowKelo", "storywindow": "Story", "seikou": "Menu/Saved",
            "Howto": "Howto", "Menuwindow": "Menu", "SNSwindow": "SNS", "HINTwindow": "Hint", "TITLEBACKWINDOW": "TitleBack"}]}
    ]})");
    TestGame game(dir.path(), std::make_unique<FailingCommits>());
    game.world->loadScene("room");
    game.frame();
    EXPECT_EQ(game.object("Story").localPosition().x, 0) << "the start step brings up the story";
    EXPECT_EQ(game.object("Howto").localPosition().x, 0);
    EXPECT_FALSE(game.object("Menu/Saved").activeSelf());

    // This scene has no buttons, so operations are looked up by name in the registry and run on
    // the component through the world.
    auto run = [&](const char* op) {
        game.world->run(game.component<game::MovesWindowKelo>(),
                        *engine::Registry::instance().of<game::MovesWindowKelo>().operation(op));
    };
    game.trace.events.clear();
    game.platform.audio.effects.clear();
    run("Save");
    EXPECT_TRUE(game.platform.audio.effects.empty());
    EXPECT_FALSE(game.object("Menu/Saved").activeSelf());
    run("MenuClose");
    run("SNSClose");
    // Both closings must still slide their windows and play a sound although there is no notice to
    // hide.
    EXPECT_EQ(game.trace.kinds("tween"), (std::vector<std::string>{"Menu 3000 0 0 0.8", "SNS -6500 0 0 0.8"}));
    EXPECT_EQ(game.platform.audio.effects.size(), 2u);
    // The absent notice must not be logged as an error either, from loading the scene to the last
    // closing.
    for (const auto& line : game.platform.log.lines()) EXPECT_FALSE(line.error) << line.text;
}

TEST(SavedNoticeTest, TheNotSavedNoticeSpeaksThePlayersLanguage) {
    for (auto [language, text] : {std::pair{platform::Language::English, "Could not save"},
                                  std::pair{platform::Language::Japanese, "セーブできませんでした"},
                                  std::pair{platform::Language::Korean, "저장하지 못했습니다"},
                                  std::pair{platform::Language::ChineseTraditional, "無法存檔"}}) {
        Room room;
        // The constructor has already opened the room in the default language, so the room is
        // entered once more for the new one to take effect.
        room.game.platform.device.language = language;
        room.enter("NewGame");
        room.game.frame();
        EXPECT_EQ(room.game.object("Canvas/Menu/NotSaved").getComponent<engine::Text>()->text(), text);
    }
}

TEST(LinksTest, EachButtonOpensItsPageAndChangesNothingElse) {
    Room room;
    // A copy, although flags() returns a reference; comparing the live flags with themselves would
    // prove nothing.
    std::vector<bool> before = flags();
    room.game.platform.audio.effects.clear();
    for (const char* button : {"Canvas/SNS/BBS", "Canvas/SNS/Twitter", "Canvas/SNS/Facebook", "Canvas/SNS/YouTube",
                               "Canvas/SNS/Games", "Canvas/Hint/Video"})
        room.game.tap(button);
    EXPECT_EQ(room.game.platform.device.urls,
              (std::vector<std::string>{"https://example.com/board/room-escape", "https://example.com/maker/twitter",
                                        "https://example.com/maker/facebook",
                                        "https://example.com/maker/youtube?sub_confirmation=1",
                                        "https://example.com/store/developer", "https://example.com/hint/video"}));
    EXPECT_TRUE(room.game.platform.audio.effects.empty());
    EXPECT_EQ(flags(), before);
}

struct BackKeyCase {
    platform::OsPlatform os;
    // 0 when the key opened the dialog, 4500 when it stayed put away.
    float dialogAfterKey;
};
void PrintTo(const BackKeyCase& c, std::ostream* os) { *os << platform::osPlatformName(c.os); }

class BackKeyTest : public ::testing::TestWithParam<BackKeyCase> {};

TEST_P(BackKeyTest, OpensTheQuitDialogOnAndroidOnlyAndOnlyInTheFrameItWentDown) {
    Room room;
    room.game.platform.device.os = GetParam().os;
    // Set once, for the coming frame. If the key still counted in the five frames after the dialog
    // is closed, the dialog would be back at 0.
    room.game.world->setBackKeyDown(true);
    room.game.frame();
    EXPECT_EQ(room.x("Canvas/QuitDialog"), GetParam().dialogAfterKey);

    // Also tapped where the dialog never opened; there it just stays at 4500, so one check serves
    // all platforms.
    room.game.tap("Canvas/QuitDialog/No");
    room.game.frames(5);
    EXPECT_EQ(room.x("Canvas/QuitDialog"), 4500);
    EXPECT_FALSE(room.game.platform.device.quitAsked) << "the key only offers to quit";
}

INSTANTIATE_TEST_SUITE_P(Platforms, BackKeyTest,
                         ::testing::Values(BackKeyCase{platform::OsPlatform::Android, 0},
                                           BackKeyCase{platform::OsPlatform::Desktop, 4500},
                                           BackKeyCase{platform::OsPlatform::IOS, 4500}));

TEST(QuitDialogTest, YesQuitsTheApp) {
    Room room;
    room.game.tap("Canvas/QuitDialog/Yes");
    EXPECT_TRUE(room.game.platform.device.quitAsked);
}

TEST(TitleDialogTest, YesFadesToTheTitleIn2sWithoutSaving) {
    Room room;
    // Set but not saved. The preference must still read 0 once the title is reached, which shows
    // that leaving the room does not save on the way.
    flags()[60] = true;
    room.game.tap("Canvas/TitleDialog/Yes");
    // 1.9 s stops just short of the 2 s fade, and another 0.2 s goes past it.
    room.game.runFor(1.9);
    EXPECT_EQ(room.game.world->sceneName(), "keloroom1");
    room.game.runFor(0.2);
    EXPECT_EQ(room.game.world->sceneName(), "kelotitle");
    EXPECT_EQ(room.game.platform.preferences->getInt("keloflag060"), 0);
}

}  // namespace
