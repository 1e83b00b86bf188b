/*
 * Drives the dial locks through a running room the way a player does, by tapping dials and the
 * answer button, and compares the sounds, pictures, views and flags that follow with a table of
 * one row per lock. The solutions are not in the table: they are read from the loaded scene, so a
 * changed solution needs no change here. Sound 3 stands for a dial step, 4 for an opening and 5
 * for a refusal. Taps are counted from a dial's start value, so a helper that sets the dials needs
 * them untouched. The last test leaves the room out and gives small scene files with malformed
 * solutions to the scene check.
 */
#include <gtest/gtest.h>

#include "engine/scene_file.h"
#include "engine/ui/image.h"
#include "game/boxanswer/kelobox_answers.h"
#include "game/rooms/room_fixture.h"
#include "support/temp_dir.h"

namespace {

using testing_support::Room;

struct LockCase {
    int lock;
    int view;  // where the scene puts it
    // Also the lowest value of each dial: lock 7 starts at 8, 0, 8, 0 with 8 values each, so its
    // dials run 8 to 15 and 0 to 7 in turn.
    std::vector<int> start;
    std::vector<int> values;  // how many values each dial runs through
    // Flags that must all be set before a correct setting opens the lock; empty when the dials
    // alone decide.
    std::vector<int> required;
    int successFlag;  // 0: none
    int target;
};

// The eight locks as the rooms have them.
const std::vector<LockCase> kLocks = {
    {1, 5, {0, 0, 0}, {10, 10, 10}, {}, 109, 3},
    {2, 6, {0, 0, 0, 0, 0, 0}, {3, 3, 3, 3, 3, 3}, {}, 111, 3},
    {3, 7, {0, 0, 0, 0}, {9, 9, 9, 9}, {}, 113, 3},
    {4, 47, {0, 0}, {12, 12}, {104}, 0, 49},
    {5, 84, {0, 0, 0, 0}, {10, 10, 10, 10}, {}, 0, 86},
    {6, 101, std::vector<int>(9, 0), std::vector<int>(9, 3), {122, 123}, 124, 103},
    {7, 114, {8, 0, 8, 0}, {8, 8, 8, 8}, {}, 0, 112},
    {8, 134, {0, 0, 0, 0}, {10, 10, 10, 10}, {125, 126}, 0, 136},
};

// The view number is padded to three digits, as in View005 or View134, and the longest path fits
// the buffer with room to spare.
std::string lockView(const LockCase& c) {
    char name[40];
    std::snprintf(name, sizeof name, "Canvas/PanelRooms/View%03d", c.view);
    return name;
}
// k counts from 0, while the scene's dial names count from 1.
std::string dial(const LockCase& c, int k) { return lockView(c) + "/Dial" + std::to_string(k + 1); }
std::string picture(Room& room, const LockCase& c, int k) {
    return room.game.object(dial(c, k)).getComponent<engine::Image>()->picture().str();
}
// Lock 7 at value 8 gives pictures/dial7_08.png: the number is the dial's value, not its count of
// steps from the start.
std::string face(const LockCase& c, int value) {
    char name[40];
    std::snprintf(name, sizeof name, "pictures/dial%d_%02d.png", c.lock, value);
    return name;
}
// The solution the scene set on the lock, read from the scene file's own field.
std::vector<int> sceneAnswer(Room& room, const LockCase& c) {
    // Each lock keeps its solution in a component type of its own, so the type has to be chosen at
    // compile time, one case per lock.
    switch (c.lock) {
        case 1: return room.game.component<game::Kelobox1Answer>().answer.values;
        case 2: return room.game.component<game::Kelobox2Answer>().answer.values;
        case 3: return room.game.component<game::Kelobox3Answer>().answer.values;
        case 4: return room.game.component<game::Kelobox4Answer>().answer.values;
        case 5: return room.game.component<game::Kelobox5Answer>().answer.values;
        case 6: return room.game.component<game::Kelobox6Answer>().answer.values;
        case 7: return room.game.component<game::Kelobox7Answer>().answer.values;
        default: return room.game.component<game::Kelobox8Answer>().answer.values;
    }
}
// Works only on dials that stand at their start values, because the taps are counted from there
// and not from what a dial shows now.
void setTo(Room& room, const LockCase& c, const std::vector<int>& setting) {
    for (std::size_t k = 0; k < setting.size(); ++k) {
        // Dials only step forward, so a value below the start is reached by wrapping; adding the
        // count keeps the remainder from going negative. Lock 7's first dial needs (13 - 8 + 8) %
        // 8 = 5 taps to show 13.
        int taps = (setting[k] - c.start[k] + c.values[k]) % c.values[k];
        for (int t = 0; t < taps; ++t) room.game.tap(dial(c, static_cast<int>(k)));
    }
}

TEST(LocksTest, EveryDialStepsForwardShowingEachValueAndWrapsToItsStart) {
    // One room serves all the locks, since a full round leaves each dial where it began.
    Room room;
    for (const LockCase& c : kLocks) {
        for (std::size_t k = 0; k < c.start.size(); ++k) {
            SCOPED_TRACE("lock " + std::to_string(c.lock) + " dial " + std::to_string(k + 1));
            EXPECT_EQ(picture(room, c, static_cast<int>(k)), face(c, c.start[k]));
            room.forget();
            for (int t = 1; t <= c.values[k]; ++t) {
                room.game.tap(dial(c, static_cast<int>(k)));
                // The remainder is taken before the sum, so the last tap gives the start again:
                // for a dial from 8 with 8 values, tap 7 shows 15 and tap 8 shows 8.
                int v = c.start[k] + t % c.values[k];
                EXPECT_EQ(picture(room, c, static_cast<int>(k)), face(c, v)) << "tap " << t;
            }
            // One step sound per tap, the wrapping tap included.
            EXPECT_EQ(room.sounds(), std::vector<std::string>(static_cast<std::size_t>(c.values[k]), "3"));
        }
    }
}

TEST(LocksTest, ACorrectSettingOpensOnlyWithItsFlagsAndOpensAgainOnEveryPress) {
    for (const LockCase& c : kLocks) {
        SCOPED_TRACE("lock " + std::to_string(c.lock));
        // A new room for each lock, so that flags set by one opening cannot reach the next lock.
        Room room;
        std::string answer = lockView(c) + "/Answer";
        // The dials are set once and must survive the refusals below, as nothing sets them again
        // before the opening.
        setTo(room, c, sceneAnswer(room, c));
        // Leaves out one required flag at a time: lock 6 is tried with only 123 set, then with
        // only 122. Locks without required flags skip the loop.
        for (std::size_t missing = 0; missing < c.required.size(); ++missing) {
            room.flags().assign(room.flags().size(), false);
            for (std::size_t i = 0; i < c.required.size(); ++i)
                if (i != missing) room.set({c.required[i]});
            room.forget();
            room.game.tap(answer);
            EXPECT_EQ(room.sounds(), std::vector<std::string>{"5"}) << "flag " << c.required[missing] << " clear";
            EXPECT_TRUE(room.placed().empty());
            // 0 means no flag here, so without this test flag 0 would be checked by mistake.
            if (c.successFlag) {
                EXPECT_FALSE(room.flags()[static_cast<std::size_t>(c.successFlag)]);
            }
        }
        for (int f : c.required) room.set({f});
        room.forget();
        // Taken after the required flags are set, so that any difference later comes from the two
        // presses.
        std::vector<bool> before = room.flags();
        room.game.tap(answer);
        room.game.tap(answer);
        EXPECT_EQ(room.sounds(), (std::vector<std::string>{"4", "4"}));
        // Two equal entries: the second press moves to the target again, although the success flag
        // is set by then.
        EXPECT_EQ(room.placed(), std::vector<std::string>(2, testing_support::roomAt(c.target)));
        if (c.successFlag) before[static_cast<std::size_t>(c.successFlag)] = true;
        EXPECT_EQ(room.flags(), before) << "only the success flag, if the lock has one";
    }
}

TEST(LocksTest, AWrongSettingPlaysTheRefusalAndKeepsTheDials) {
    Room room;
    // This is lock 7. Its second dial runs from 0 to 7, so adding one modulo 8 gives a wrong value
    // that the dial can still show; the first dial, from 8 to 15, would need another sum.
    const LockCase& c = kLocks[6];
    std::vector<int> wrong = sceneAnswer(room, c);
    wrong[1] = (wrong[1] + 1) % 8;
    setTo(room, c, wrong);
    room.forget();
    room.game.tap(lockView(c) + "/Answer");
    EXPECT_EQ(room.sounds(), std::vector<std::string>{"5"});
    EXPECT_TRUE(room.placed().empty());
    EXPECT_EQ(picture(room, c, 1), face(c, wrong[1]));
}

TEST(LocksTest, AnOpenedDoorTurnsItsMoveIntoARefusalAndTheDialsStartAgainWithTheRoom) {
    Room room;
    const LockCase& c = kLocks[1];
    setTo(room, c, sceneAnswer(room, c));
    room.game.tap(lockView(c) + "/Answer");
    EXPECT_EQ(room.view(), 3);
    room.forget();
    // The opening has set flag 111, and with it this hotspot refuses and leaves the view at 3.
    room.hotspot("Idou05kelo");
    EXPECT_EQ(room.sounds(), std::vector<std::string>{"5"});
    EXPECT_EQ(room.view(), 3);

    room.enter();  // as after a continue: the flag stays, the dials are back at their start
    EXPECT_TRUE(room.flags()[111]);
    // One tap leading to value 1 shows that the dial stood at 0 again.
    room.game.tap(dial(c, 0));
    EXPECT_EQ(picture(room, c, 0), face(c, 1));
}

TEST(LocksTest, AStepOutsideTheDialsIsRefusedWithOneErrorLine) {
    Room room;
    auto& lock = room.game.component<game::Kelobox1Answer>();
    const auto* op = engine::Registry::instance().of<game::Kelobox1Answer>().operation("ChangeButtonNumberL");
    std::size_t lines = room.game.platform.log.lines().size();
    // The lock has three dials, counted from 0, so 3 is just past the last one and -1 just before
    // the first.
    room.game.world->run(lock, *op, engine::Arg{3});
    room.game.world->run(lock, *op, engine::Arg{-1});
    EXPECT_EQ(room.game.platform.log.lines().size(), lines + 2);

    // A scene short of pictures: the tap sounds, the step is refused and the dial keeps its value.
    std::vector<std::string> pictures = lock.boxPicture;
    // Only the picture for value 0 is left, so the step to 1 has nothing to show.
    lock.boxPicture.resize(1);
    room.forget();
    room.game.tap("Canvas/PanelRooms/View005/Dial1");
    EXPECT_EQ(room.sounds(), std::vector<std::string>{"3"});
    EXPECT_EQ(room.game.platform.log.lines().size(), lines + 3);
    lock.boxPicture = pictures;
    // The refused step left the dial at 0, so this tap shows 1 and not 2.
    room.game.tap("Canvas/PanelRooms/View005/Dial1");
    EXPECT_EQ(picture(room, kLocks[0], 0), face(kLocks[0], 1));
    // Nine more taps take the dial from 1 through 9 to 0, the start that setTo counts from.
    for (int t = 0; t < 9; ++t) room.game.tap("Canvas/PanelRooms/View005/Dial1");  // round to 0 again

    lock.answer.values = {3, 1};  // a solution of the wrong length set from code
    // The first two dials agree with the short solution, so only its length is left to cause the
    // refusal.
    setTo(room, kLocks[0], {3, 1, 0});
    room.forget();
    room.game.tap("Canvas/PanelRooms/View005/Answer");
    EXPECT_EQ(room.sounds(), std::vector<std::string>{"5"});
}

// What the solver reads and keeps of a lock: the taps each dial still needs,
// which bring it to the face of its solution and then go all the way round,
// and dials that come back with their pictures.
TEST(LocksTest, TheTapsToTheSolutionAndTheKeptDialsFollowEveryStep) {
    Room room;
    for (const LockCase& c : kLocks) {
        SCOPED_TRACE("lock " + std::to_string(c.lock));
        game::DialPuzzle* lock = nullptr;
        // The lock is found through the interface that the eight components share, so this test
        // needs no switch over their types.
        for (auto& component : room.game.object(lockView(c)).components())
            if (auto* p = dynamic_cast<game::DialPuzzle*>(component.get())) lock = p;
        ASSERT_NE(lock, nullptr);
        std::vector<int> answer = sceneAnswer(room, c);
        for (std::size_t k = 0; k < c.start.size(); ++k) {
            SCOPED_TRACE("dial " + std::to_string(k + 1));
            int taps = lock->tapsToSolution(k);
            // These stop the test at once, because the loop below takes its number of taps from
            // this value.
            ASSERT_GE(taps, 0);
            ASSERT_LT(taps, c.values[k]);
            // Each tap must lower the count by exactly one, and the solution's face must not
            // appear before the count reaches 0.
            for (int t = taps; t > 0; --t) {
                EXPECT_EQ(lock->tapsToSolution(k), t);
                EXPECT_NE(picture(room, c, static_cast<int>(k)), face(c, answer[k]));
                room.game.tap(dial(c, static_cast<int>(k)));
            }
            EXPECT_EQ(lock->tapsToSolution(k), 0);
            EXPECT_EQ(picture(room, c, static_cast<int>(k)), face(c, answer[k]));
        }
        for (int f : c.required) room.set({f});
        room.forget();
        room.game.tap(lockView(c) + "/Answer");
        EXPECT_EQ(room.sounds(), std::vector<std::string>{"4"}) << "the dials stand at the solution";

        room.game.tap(dial(c, 0));
        EXPECT_EQ(lock->tapsToSolution(0), c.values[0] - 1) << "one past the solution goes all the way round";
        // The cast to a reference throws std::bad_cast if the lock is not a component, so no null
        // test is needed.
        auto& component = dynamic_cast<engine::Component&>(*lock);
        std::string shown = picture(room, c, 0);
        std::vector<std::int32_t> kept;
        component.saveState(kept);
        // Moves the dial on after the save, so that the restore has a step to undo in both the
        // picture and the count.
        room.game.tap(dial(c, 0));
        component.restoreState(kept);
        EXPECT_EQ(picture(room, c, 0), shown);
        EXPECT_EQ(lock->tapsToSolution(0), c.values[0] - 1);
    }
}

TEST(LockSceneTest, ASolutionOfTheWrongFormIsAProblemOfTheSceneFile) {
    struct Case {
        const char* type;
        const char* answer;
        const char* message;
    };
    // Each row breaks one thing: the length, one dial's range or the JSON type. 4294967301 is 2^32
    // + 5, which would pass as 5 if it were cut to 32 bits before the range test.
    const Case cases[] = {
        {"Kelobox4Answer", "[5]", "expected a list of 2 dial values"},
        {"Kelobox4Answer", "[5, 12]", "[1]: expected a whole number from 0 to 11"},
        {"Kelobox7Answer", "[3, 3, 13, 6]", "[0]: expected a whole number from 8 to 15"},
        {"Kelobox7Answer", "[8, 8, 13, 6]", "[1]: expected a whole number from 0 to 7"},
        {"Kelobox2Answer", "\"012\"", "expected a list of 6 dial values"},
        {"Kelobox4Answer", "[4294967301, 0]", "[0]: expected a whole number from 0 to 11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.answer);
        testing_support::TempDir dir;
        dir.write("lock.json", std::string(R"({"objects": [{"name": "Lock", "components": [{"type": ")") + c.type +
                                   R"(", "answer": )" + c.answer + "}]}]}");
        engine::SceneLibrary library(dir.path());
        auto problems = library.check("lock");
        // Exactly one problem, and a hard stop otherwise, since the next lines read the first
        // entry.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].text().find(c.message), std::string::npos) << problems[0].text();
        EXPECT_NE(problems[0].text().find("answer"), std::string::npos) << problems[0].text();
    }
}

}  // namespace
