/*
 * Plays or stops the ending music once at start, by the kMusicOff flag, and from then on just
 * answers taps: three handlers open links held in scene fields, and OnTitle fades to the scene
 * kelotitle over kFadeToTitle.
 */
#include "game/move/move_end_kelo.h"

#include "engine/registry.h"
#include "engine/scene_fader.h"
#include "game/flags.h"
#include "game/links.h"

namespace game {

namespace {
constexpr float kFadeToTitle = 3;
}  // namespace

KELO_REGISTER(MoveEndKelo) {
    KELO_FIELD(EndBGM);
    KELO_FIELD(twitterPage);
    KELO_FIELD(reviewPage);
    KELO_FIELD(developerPage);
    KELO_OP(OnFollow);
    KELO_OP(OnReview);
    KELO_OP(GamesApp);
    KELO_OP(OnTitle);
}

void MoveEndKelo::start() {
    if (flag::isSet(flag::kMusicOff)) EndBGM->Stop();
    else EndBGM->Play();
}

void MoveEndKelo::OnFollow() { openLink(*this, twitterPage); }
void MoveEndKelo::OnReview() { openLink(*this, reviewPage); }
void MoveEndKelo::GamesApp() { openLink(*this, developerPage); }
void MoveEndKelo::OnTitle() { engine::SceneFader::Instance().LoadScene("kelotitle", kFadeToTitle); }

}  // namespace game
