#pragma once

#include <string>

#include "engine/component.h"
#include "engine/game_object.h"

namespace game {

// The title screen: new game, continue, and the outside links.
class MovesTitleKelo : public engine::Component {
    KELO_COMPONENT(MovesTitleKelo)

    engine::Ref<engine::GameObject> KAKUSHI;  // visible for the first 6 s
    // Link targets, set in the scene.
    std::string privacyPolicyJapanese;
    std::string privacyPolicyEnglish;
    std::string twitterPage;
    std::string facebookPage;
    std::string youTubeChannel;

    void NewScene();
    void LoadScene();
    void PrivacyPolicyPUSH();
    void FollowTwitter();
    void FollowFacebook();
    void FollowYouTube();

protected:
    void start() override;

private:
    void KESHI();
    void Load();
};

}  // namespace game
