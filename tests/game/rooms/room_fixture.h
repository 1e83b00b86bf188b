#pragma once

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/registry.h"
#include "game/kelo_flag_manager.h"
#include "support/test_game.h"

namespace testing_support {

// The test room, one frame in, with helpers that read what the
// player would see: which view and close-up are on screen and what sounded.
struct Room {
    static constexpr const char* kBoard = "Canvas/PanelRooms/View001/Hotspots/";

    Room() { enter(); }
    void enter() {
        game.world->loadScene("keloroom1");
        game.frame();
        game.trace.events.clear();
    }

    std::vector<bool>& flags() { return game::keloFlagManager::Instance().flags; }
    void set(std::initializer_list<int> indices) {
        for (int i : indices) flags()[static_cast<std::size_t>(i)] = true;
    }
    // A game holding exactly these flags, both strips parked where no move
    // leads (so that any move shows), the frames as the selection says, and
    // the trace cleared.
    void startFrom(const std::vector<int>& indices) {
        flags().assign(flags().size(), false);
        for (int i : indices) flags()[static_cast<std::size_t>(i)] = true;
        game.object("Canvas/PanelRooms").setLocalPosition({kParkedRoomX, 0, 0});
        game.object("Canvas/PanelItems").setLocalPosition({-2500, 0, 0});
        for (int n = 1; n <= 10; ++n)
            game.object("Canvas/Inventory/Slot" + std::to_string(n) + "/Waku" + std::to_string(n))
                .setActive(flags()[static_cast<std::size_t>(10 + n)]);
        forget();
    }
    static constexpr float kParkedRoomX = -2500 * 199;

    // The indices set among `indices`.
    std::vector<int> setAmong(std::initializer_list<int> indices) {
        std::vector<int> out;
        for (int i : indices)
            if (flags()[static_cast<std::size_t>(i)]) out.push_back(i);
        return out;
    }

    // Taps the hotspot of a room-controller handler on the board of view 1.
    void hotspot(const std::string& handler) { game.tap(kBoard + handler); }
    // Runs an operation of the first active component of that type, as a binding would.
    template <class T>
    void call(const std::string& op) {
        T& target = game.component<T>();
        const engine::OperationInfo* info = engine::Registry::instance().of<T>().operation(op);
        if (!info) throw std::runtime_error("no operation " + op);
        game.world->run(target, *info);
    }

    float roomX() { return game.object("Canvas/PanelRooms").localPosition().x; }
    float itemX() { return game.object("Canvas/PanelItems").localPosition().x; }
    int view() { return static_cast<int>(std::lround(-roomX() / 2500)) + 1; }
    bool shown(const std::string& path) { return game.object(path).activeInHierarchy(); }

    // What happened since the last clear, as the trace tells it.
    std::vector<std::string> sounds() { return game.trace.kinds("se"); }
    std::vector<std::string> placed() { return game.trace.kinds("pos"); }
    void forget() { game.trace.events.clear(); }
    void frame() { game.frame(); }
    void frames(int n) { game.frames(n); }

    TestGame game{KELO_TESTROOM_SCENES_DIR};
};

inline std::string roomAt(int view) { return "Canvas/PanelRooms " + std::to_string(-2500 * (view - 1)) + " 0 0"; }
inline std::string itemsAt(int k) { return "Canvas/PanelItems " + std::to_string(2500 * k) + " 0 0"; }

}  // namespace testing_support
