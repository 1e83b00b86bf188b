#pragma once

#include <string>

#include "engine/component.h"
#include "engine/ui/music_player.h"

namespace game {

// The controller of both ending scenes: the ending music as the player left
// it in the room, the outside links and the way back to the title.
class MoveEndKelo : public engine::Component {
    KELO_COMPONENT(MoveEndKelo)

    engine::Ref<engine::MusicPlayer> EndBGM;
    // Link targets, set in the scene.
    std::string twitterPage;
    std::string reviewPage;
    std::string developerPage;

    void OnFollow();
    void OnReview();
    void GamesApp();
    void OnTitle();

protected:
    void start() override;
};

}  // namespace game
