/*
 * Shows and hides the back-to-title dialog by moving it between x 0 and its hidden position with
 * no slide time, and on yes fades to the title scene.
 */
#include "game/move/title_daiarogu.h"

#include "engine/registry.h"
#include "engine/scene_fader.h"
#include "engine/world.h"
#include "game/move/window_positions.h"

namespace game {

namespace {
constexpr float kHidden = window::kTitleDialogHidden;
constexpr float kFadeToTitle = 2;
}  // namespace

KELO_REGISTER(TitleDaiarogu) {
    KELO_FIELD(Title1);
    KELO_OP(TitleBotton);
    KELO_OP(PushYesBot);
    KELO_OP(PushNoBot);
}

void TitleDaiarogu::TitleBotton() { world().tweens().moveLocal(*Title1, {0, 0, 0}, 0); }

void TitleDaiarogu::PushYesBot() { engine::SceneFader::Instance().LoadScene("kelotitle", kFadeToTitle); }

void TitleDaiarogu::PushNoBot() { world().tweens().moveLocal(*Title1, {kHidden, 0, 0}, 0); }

}  // namespace game
