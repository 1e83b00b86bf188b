#pragma once

namespace game {

// Flags of the flag store that the screens read and write.
namespace screen_flags {
inline constexpr int kNetworkIndicator = 0;   // never set by play; only a restored record can hold it
inline constexpr int kStoryClosed = 147;      // the story does not come back at room start
inline constexpr int kHowToPlayClosed = 148;  // the how-to-play window does not come back at room start
inline constexpr int kMusicOff = 149;         // the player switched the music off
}  // namespace screen_flags

}  // namespace game
