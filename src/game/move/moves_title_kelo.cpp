#include "game/move/moves_title_kelo.h"

#include "engine/registry.h"
#include "engine/scene_fader.h"
#include "engine/world.h"
#include "game/kelo_flag_manager.h"
#include "game/links.h"
#include "game/progress.h"

namespace game {

KELO_REGISTER(MovesTitleKelo) {
    KELO_FIELD(KAKUSHI);
    KELO_FIELD(privacyPolicyJapanese);
    KELO_FIELD(privacyPolicyEnglish);
    KELO_FIELD(twitterPage);
    KELO_FIELD(facebookPage);
    KELO_FIELD(youTubeChannel);
    KELO_OP(NewScene);
    KELO_OP(LoadScene);
    KELO_OP(PrivacyPolicyPUSH);
    KELO_OP(FollowTwitter);
    KELO_OP(FollowFacebook);
    KELO_OP(FollowYouTube);
    KELO_CALLBACK(KESHI);
}

void MovesTitleKelo::start() { invoke("KESHI", 6); }

void MovesTitleKelo::KESHI() { KAKUSHI->setActive(false); }

// The controller goes at the end, so none of its operations (nor the pending
// KESHI) runs again during the fade.
void MovesTitleKelo::NewScene() {
    engine::SceneFader::Instance().LoadScene("keloroom1", 1);
    keloFlagManager::Instance().ResetFlags();
    world().destroy(*this);
}

// The flags are restored before the room opens, so the room starts from them.
void MovesTitleKelo::LoadScene() {
    engine::SceneFader::Instance().LoadScene("keloroom1", 1);
    keloFlagManager::Instance().ResetFlags();
    Load();
    world().destroy(*this);
}

void MovesTitleKelo::Load() { loadProgress(*services().preferences); }

void MovesTitleKelo::PrivacyPolicyPUSH() {
    bool japanese = services().device->systemLanguage() == platform::Language::Japanese;
    openLink(*this, japanese ? privacyPolicyJapanese : privacyPolicyEnglish);
}

void MovesTitleKelo::FollowTwitter() { openLink(*this, twitterPage); }
void MovesTitleKelo::FollowFacebook() { openLink(*this, facebookPage); }
void MovesTitleKelo::FollowYouTube() { openLink(*this, withSubscribePrompt(youTubeChannel)); }

}  // namespace game
