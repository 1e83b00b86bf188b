#pragma once

#include "engine/component.h"
#include "engine/game_object.h"
#include "engine/ref.h"
#include "engine/ui/music_player.h"
#include "engine/ui/slider.h"

namespace game {

// The scene's music and its window: on and off (remembered in flag 149, so
// it follows the player from scene to scene and into the save) and a volume
// slider that acts on the player directly and is not kept.
class BgmManagerKelo : public engine::Component {
    KELO_COMPONENT(BgmManagerKelo)

    engine::Ref<engine::GameObject> BgmWindow;
    engine::Ref<engine::MusicPlayer> BgmPlayer;
    engine::Ref<engine::Slider> slider3;

    void BgmPlay();
    void BgmStop();
    void SetVolume(float vol);
    void click_slider();
    void OpenBgmWindow();
    void CloseBgmWindow();

protected:
    void start() override;
};

}  // namespace game
