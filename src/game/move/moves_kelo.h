#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/errors.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "game/views.h"

// The room controller's handlers, by kind. The names are bound in the room scene.
#define KELO_CONDITIONAL_MOVES(X)                                                                                   \
    X(LRbox1kelo)                                                                                                   \
    X(Idou01kelo)                                                                                                   \
    X(Idou02kelo) X(Idou03kelo) X(Idou04kelo) X(Idou05kelo) X(Idou06kelo) X(Idou07kelo) X(Idou08kelo) X(Idou09kelo) \
        X(Idou10kelo) X(Idou11kelo) X(Idou12kelo) X(Idou13kelo) X(Idou14kelo) X(Idou15kelo) X(Idou16kelo)           \
            X(Idou17kelo) X(Idou18kelo) X(Idou19kelo) X(Idou20kelo) X(Idou21kelo) X(Idou22kelo) X(Idou23kelo)       \
                X(Idou24kelo) X(Idou25kelo) X(Idou26kelo) X(Idou27kelo) X(Idou28kelo) X(Idou29kelo) X(Idou30kelo)   \
                    X(Idou31kelo) X(Idou32kelo) X(Idou33Kelo) X(Idou34Kelo) X(Idou35Kelo) X(Idou36Kelo) X(Idou37Kelo)

#define KELO_ITEM_HANDLERS(X)                                                                                         \
    X(Item1get1kelo)                                                                                                  \
    X(Item1get2kelo) X(Item1use1kelo) X(Item1use2kelo) X(Item1use3kelo) X(Item2get1kelo) X(Item2get2kelo)             \
        X(Item2use1kelo) X(Item2use2kelo) X(Item3get1kelo) X(Item3get2kelo) X(Item3use1kelo) X(Item3use2kelo)         \
            X(Item3use3kelo) X(Item4get1kelo) X(Item4get2kelo) X(Item4use1kelo) X(Item4use2kelo) X(Item5get1kelo)     \
                X(Item5get2kelo) X(Item5use1kelo) X(Item5use2kelo) X(Item5use3kelo) X(Item6get1kelo) X(Item6use1kelo) \
                    X(Item6use2kelo) X(Item7get1kelo) X(Item7get2kelo) X(Item7use1kelo) X(Item7use2kelo)              \
                        X(Item8get1kelo) X(Item8get2kelo) X(Item8use1kelo) X(Item8use2kelo) X(Item9get1kelo)          \
                            X(Item9use1darv) X(Item9use2darv) X(Item10get1kelo) X(Item10use1darv)

// X(n) for the ten slots, frames and items.
#define KELO_TEN(X) X(1) X(2) X(3) X(4) X(5) X(6) X(7) X(8) X(9) X(10)

namespace game {

struct RoomCase;

// One row of a room handler as a tool reads it (the solver, which reasons
// about which orders of play come to the same): what it tests and what it does.
struct HandlerRow {
    std::vector<int> set, clear;                // the test: these flags set, those clear
    std::vector<int> on, off;                   // the flags it sets and clears
    std::vector<int> views;                     // the views it goes to
    std::vector<std::pair<int, int>> closeUps;  // the close-ups it shows (item, close-up)
    bool acts = false;                          // it does anything at all
};

// The rows of the room controller's handler `name`, in the order they are
// tried; nullptr when the controller has no handler of that name.
const std::vector<HandlerRow>* handlerRows(std::string_view name);

// The room controller: every move between views, the conditional moves, the
// item pick-ups and uses, the two endings and the plain save. It keeps no
// state; what a tap does follows from the flag store at the moment of the tap.
class MovesKelo : public engine::Component {
    KELO_COMPONENT(MovesKelo)

    engine::Ref<engine::GameObject> PanelRooms;
    engine::Ref<engine::GameObject> PanelItems;
#define KELO_WAKU_FIELD(n) engine::Ref<engine::GameObject> Waku##n;
    KELO_TEN(KELO_WAKU_FIELD)
#undef KELO_WAKU_FIELD

    KELO_STAGES(KELO_DECLARE_STAGE)
    KELO_ITEM_VIEWS(KELO_DECLARE_ITEM_VIEW)

#define KELO_DECLARE_HANDLER(name) void name();
    KELO_CONDITIONAL_MOVES(KELO_DECLARE_HANDLER)
    KELO_ITEM_HANDLERS(KELO_DECLARE_HANDLER)
#undef KELO_DECLARE_HANDLER

    // The scenes the room ends in: GameEnding1 leaves for the first, GameEnding2 for the second.
    static constexpr std::array<const char*, 2> kEndings = {"keloending1", "keloending2"};

    // SE 27, the 3 s fade to the ending, and this controller gone at once so
    // that its hotspots do nothing during the fade.
    void GameEnding1();
    void GameEnding2();

    // Writes all flags to the preferences; no sound, no notice.
    void Save();

protected:
    // The views beside the first one in sight are loaded ahead from the start.
    void start() override;

private:
    void perform(const std::vector<RoomCase>& cases);
    void leaveFor(const char* scene);
};

// Slot frame n (Waku1 ... Waku10) of a class that holds the ten frames.
template <class C>
engine::Ref<engine::GameObject>& slotFrame(C& holder, int slot) {
#define KELO_WAKU_CASE(n) \
    case n: return holder.Waku##n;
    switch (slot) {
        KELO_TEN(KELO_WAKU_CASE)
        default: throw engine::MissingReference("there is no slot frame " + std::to_string(slot));
    }
#undef KELO_WAKU_CASE
}

}  // namespace game
