#pragma once

#include <memory>
#include <string>

#include "engine/registry.h"
#include "game/kelo_flag_manager.h"
#include "support/temp_dir.h"
#include "support/test_game.h"

namespace ad_testing {

// A scene of the two flag stores and the objects under test, on the headless
// platform whose scripted SDKs answer only when the test says so.
struct AdScene {
    explicit AdScene(const std::string& objects, platform::OsPlatform os = platform::OsPlatform::Android) {
        dir.write("ads.json", R"({"objects": [
            {"name": "Flags", "components": [{"type": "keloFlagManager"}]},
            {"name": "Gd", "components": [{"type": "GdManager", "flags": [false, false, false]}]},
            )" + objects + "]}");
        game = std::make_unique<testing_support::TestGame>(dir.path());
        game->platform.device.os = os;
        game->world->loadScene("ads");
        game->frame();
    }
    platform::ScriptedAds& ads() { return game->platform.ads; }
    std::vector<std::string>& calls() { return game->platform.ads.log.calls; }
    platform::CapturedLog& log() { return game->platform.log; }
    std::vector<bool>::reference gdFlag2() { return game::GdManager::Instance().flags[2]; }
    // Runs an operation as a button bound to it would, and the frame that follows.
    template <class C>
    void call(const char* op) {
        C& target = game->component<C>();
        game->world->run(target, *engine::Registry::instance().of<C>().operation(op));
        game->frame();
    }
    // A trip to the background and back, then one frame.
    void backAndForth() {
        game->world->applicationPause(true);
        game->world->applicationPause(false);
        game->frame();
    }

    testing_support::TempDir dir;
    std::unique_ptr<testing_support::TestGame> game;
};

}  // namespace ad_testing
