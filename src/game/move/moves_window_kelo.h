#pragma once

#include <string>

#include "engine/component.h"
#include "engine/game_object.h"

namespace game {

// The in-room windows and menu: slides the story, how-to-play, menu, social
// links, hint and title-back windows in and out, brings up the story and the
// how-to-play window on the first run only, saves from the menu and opens the
// outside pages. Every window stays in the scene; hidden means off-screen.
class MovesWindowKelo : public engine::Component {
    KELO_COMPONENT(MovesWindowKelo)

    engine::Ref<engine::GameObject> storywindow;
    engine::Ref<engine::GameObject> seikou;   // the saved notice
    engine::Ref<engine::GameObject> shippai;  // optional: the not-saved notice, shown instead when a save fails
    engine::Ref<engine::GameObject> Howto;
    engine::Ref<engine::GameObject> Menuwindow;
    engine::Ref<engine::GameObject> SNSwindow;
    engine::Ref<engine::GameObject> HINTwindow;
    engine::Ref<engine::GameObject> TITLEBACKWINDOW;
    // Link targets, set in the scene.
    std::string bbsPage;
    std::string twitterPage;
    std::string facebookPage;
    std::string youTubeChannel;
    std::string developerPage;
    std::string hintVideo;

    void OpenHowtoplay();
    void CloseHowtoplay();
    void CloseStory();
    void MenuOpen();
    void MenuClose();
    void SNSOpen();
    void SNSClose();
    // Slides the hint window in, its hint back at the nudge.
    void HintOpen();
    void HintClose();
    void TitleBackOpen();
    void TitleBackClose();
    // The menu's save button: writes all flags, then SE 0, then the saved
    // notice; a save the store could not make plays no sound and shows the
    // not-saved notice instead, if the scene has one.
    void Save();
    void OnBBSgoto();
    void FollowTwitter();
    void FollowFacebook();
    void FollowYouTube();
    void GamesApp();
    void HintYoutube();

protected:
    void start() override;

private:
    void hideSaveNotices();
};

}  // namespace game
