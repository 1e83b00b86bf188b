#pragma once

#include <initializer_list>
#include <vector>

#include "game/kelo_flag_manager.h"

// Every index of the flag store that the rooms use, written once. Handlers
// name flags by meaning; the numbers are the save record's keys and never move.
namespace game::flag {

// Item n (1-10): taken at least once, selected in the bar, out of the bar.
constexpr int obtained(int item) { return item; }
constexpr int selected(int item) { return 10 + item; }
constexpr int outOfInventory(int item) { return 20 + item; }
inline constexpr int kItems = 10;

// Form flags: which form or piece of an item has been taken.
inline constexpr int kItem1First = 78;
inline constexpr int kItem1Second = 79;
inline constexpr int kItem2First = 80;
inline constexpr int kItem2Second = 81;
inline constexpr int kItem3First = 82;
inline constexpr int kItem3Second = 83;
inline constexpr int kItem4First = 84;
inline constexpr int kItem4Second = 85;
inline constexpr int kItem5First = 86;
inline constexpr int kItem5Second = 87;
inline constexpr int kItem6Taken = 88;
inline constexpr int kItem7PieceA = 89;  // the piece of Item7get1kelo
inline constexpr int kItem7PieceB = 90;  // the piece of Item7get2kelo
inline constexpr int kItem8Taken = 91;
inline constexpr int kItem9Taken = 92;
inline constexpr int kItem10Taken = 93;

// Progress: uses, opened locks, switches and the scripted sequence.
inline constexpr int kItem8AppliedToItem9 = 104;
inline constexpr int kItem5AppliedToItem10 = 105;
inline constexpr int kItem7PlacedFirst = 106;
inline constexpr int kItem7PlacedSecond = 107;
inline constexpr int kItem3Placed = 108;
inline constexpr int kLock1Open = 109;
inline constexpr int kItem4Placed = 110;
inline constexpr int kLock2Open = 111;
inline constexpr int kItem5Placed = 112;
inline constexpr int kLock3Open = 113;
inline constexpr int kSwitchView44 = 114;  // Idou15kelo: view 44 replaces view 43
inline constexpr int kItem4SecondUsed = 115;
inline constexpr int kItem9Used = 116;
inline constexpr int kSwitchLRbox = 117;  // Idou25kelo
inline constexpr int kItem3SecondUsed = 118;
inline constexpr int kItem2FirstPlaced = 119;
inline constexpr int kItem2SecondPlaced = 120;
inline constexpr int kItem1FirstPlaced = 121;
inline constexpr int kItem3SecondUsedAtLock6 = 122;
inline constexpr int kItem6UsedAtLock6 = 123;
inline constexpr int kLock6Open = 124;
inline constexpr int kItem6UsedAtLock8 = 125;
inline constexpr int kItem5SecondUsedAtLock8 = 126;
inline constexpr int kItem8Placed = 127;
inline constexpr int kSequencePlayed = 128;

// The network indicator's gate: never set by play; only a restored record can hold it.
inline constexpr int kNetworkIndicator = 0;

// First-run windows and settings, kept with the progress.
inline constexpr int kStoryClosed = 147;      // the story does not come back at room start
inline constexpr int kHowToPlayClosed = 148;  // the how-to-play window does not come back at room start
inline constexpr int kMusicOff = 149;         // the player switched the music off
inline constexpr int kSecondNetworkAdAsked = 150;

// The indices the game uses, first to last; every other index is reserved and
// never set, cleared or tested.
struct FlagRange {
    int first, last;
};
inline constexpr FlagRange kUsedFlags[] = {{kNetworkIndicator, kNetworkIndicator},
                                           {obtained(1), outOfInventory(kItems)},
                                           {kItem1First, kItem10Taken},
                                           {kItem8AppliedToItem9, kSequencePlayed},
                                           {kStoryClosed, kSecondNetworkAdAsked}};

inline std::vector<bool>& store() { return keloFlagManager::Instance().flags; }
// While a tool watches (the solver does), every index read is marked here.
inline std::vector<bool>* watchedReads = nullptr;
inline bool isSet(int index) {
    if (watchedReads) (*watchedReads)[static_cast<std::size_t>(index)] = true;
    return store()[static_cast<std::size_t>(index)];
}
inline void set(int index, bool value) { store()[static_cast<std::size_t>(index)] = value; }

// Item n is held: taken and not placed or used up.
inline bool held(int item) { return isSet(obtained(item)) && !isSet(outOfInventory(item)); }

// A handler's condition: these flags set and those clear.
struct Test {
    std::vector<int> set;
    std::vector<int> clear;
    bool holds() const {
        for (int i : set)
            if (!isSet(i)) return false;
        for (int i : clear)
            if (isSet(i)) return false;
        return true;
    }
};

}  // namespace game::flag

namespace game::gd_flag {

// GdManager flag 2: while set, the next return to the foreground shows no interstitial.
inline constexpr std::size_t kSkipNextForegroundAd = 2;

}  // namespace game::gd_flag
