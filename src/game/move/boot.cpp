/*
 * Chains the opening scenes: each component's start schedules a callback that loads the next
 * scene, first splash, then kelotitle.
 */
#include "game/move/boot.h"

#include "engine/registry.h"
#include "engine/scene_fader.h"
#include "game/progress.h"

namespace game {

KELO_REGISTER(IniMove) { KELO_CALLBACK(Go2); }

void IniMove::start() { invoke("Go2", 3); }

void IniMove::Go2() { engine::SceneFader::Instance().LoadScene("splash", 0); }

KELO_REGISTER(splashMove) { KELO_CALLBACK(Go1); }

void splashMove::start() {
    // Runs before Go1 is scheduled, so the flags are loaded ahead of the title scene.
    loadGdFlags(*services().preferences);
    invoke("Go1", 4);
}

void splashMove::Go1() { engine::SceneFader::Instance().LoadScene("kelotitle", 0); }

}  // namespace game
