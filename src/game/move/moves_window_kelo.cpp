/*
 * Runs the in-room windows by moving each one along local x between 0, where it shows, and its own
 * hidden position. The start step reads two flags to decide whether the how-to-play and story
 * windows come up; closing either one sets its flag in memory, and Save writes the flags to the
 * preferences. The open and close operations share the sound and tween helpers below, and the two
 * save notices are cleared at start and whenever the menu or the social window closes.
 */
#include "game/move/moves_window_kelo.h"

#include "engine/registry.h"
#include "engine/world.h"
#include "game/flags.h"
#include "game/kelo_audio_manager.h"
#include "game/links.h"
#include "game/move/window_positions.h"
#include "game/progress.h"
#include "game/text/stage_hint.h"

namespace game {

namespace {

using namespace window;

// How long the windows' slides take.
constexpr float kShown = 0;
constexpr float kSlide = 0.8f;
constexpr float kAtOnce = 0;
constexpr int kWindowSound = 8;

// The move sets y and z to 0 as well, so a window has to be laid out around the local origin to
// show in the right place.
void place(engine::Component& by, const engine::Ref<engine::GameObject>& window, float x, float seconds) {
    by.world().tweens().moveLocal(*window, {x, 0, 0}, seconds);
}

void windowSound() { keloAudioManager::Instance().PlaySE(kWindowSound); }

// The window buttons: SE 8, then the window goes.
void soundThenPlace(engine::Component& by, const engine::Ref<engine::GameObject>& window, float x, float seconds) {
    windowSound();
    place(by, window, x, seconds);
}

// The hint window opens at its nudge every time.
void showNudges(engine::GameObject& o) {
    // An object without a StageHint is passed through and the walk goes on into its children, so
    // hints at any depth below the window are reset.
    if (StageHint* hint = o.getComponent<StageHint>()) hint->ShowNudge();
    for (const auto& child : o.children()) showNudges(*child);
}

}  // namespace

KELO_REGISTER(MovesWindowKelo) {
    KELO_FIELD(storywindow);
    KELO_FIELD(seikou);
    // May be left unset in a scene, so both places that use it test it first.
    KELO_OPTIONAL_FIELD(shippai);
    KELO_FIELD(Howto);
    KELO_FIELD(Menuwindow);
    KELO_FIELD(SNSwindow);
    KELO_FIELD(HINTwindow);
    KELO_FIELD(TITLEBACKWINDOW);
    KELO_FIELD(bbsPage);
    KELO_FIELD(twitterPage);
    KELO_FIELD(facebookPage);
    KELO_FIELD(youTubeChannel);
    KELO_FIELD(developerPage);
    KELO_FIELD(hintVideo);
    KELO_OP(OpenHowtoplay);
    KELO_OP(CloseHowtoplay);
    KELO_OP(CloseStory);
    KELO_OP(MenuOpen);
    KELO_OP(MenuClose);
    KELO_OP(SNSOpen);
    KELO_OP(SNSClose);
    KELO_OP(HintOpen);
    KELO_OP(HintClose);
    KELO_OP(TitleBackOpen);
    KELO_OP(TitleBackClose);
    KELO_OP(Save);
    KELO_OP(OnBBSgoto);
    KELO_OP(FollowTwitter);
    KELO_OP(FollowFacebook);
    KELO_OP(FollowYouTube);
    KELO_OP(GamesApp);
    KELO_OP(HintYoutube);
}

// Decided once per room start: a window the player closed (and saved since)
// stays away; on a new game both lie over the room and the drawing order
// decides which one shows first.
void MovesWindowKelo::start() {
    hideSaveNotices();
    // A window whose flag is set is not moved at all and stays where the scene placed it.
    if (!flag::isSet(flag::kHowToPlayClosed)) place(*this, Howto, kShown, kAtOnce);
    if (!flag::isSet(flag::kStoryClosed)) place(*this, storywindow, kShown, kAtOnce);
}

void MovesWindowKelo::OpenHowtoplay() { soundThenPlace(*this, Howto, kShown, kSlide); }

void MovesWindowKelo::CloseHowtoplay() {
    flag::set(flag::kHowToPlayClosed, true);
    soundThenPlace(*this, Howto, kHowtoHidden, kSlide);
}

void MovesWindowKelo::CloseStory() {
    flag::set(flag::kStoryClosed, true);
    soundThenPlace(*this, storywindow, kStoryHidden, kAtOnce);
}

void MovesWindowKelo::MenuOpen() { soundThenPlace(*this, Menuwindow, kShown, kSlide); }

void MovesWindowKelo::MenuClose() {
    windowSound();
    // Clearing the notices here keeps the next opening of the menu from showing the result of an
    // earlier save.
    hideSaveNotices();
    place(*this, Menuwindow, kMenuHidden, kSlide);
}

void MovesWindowKelo::SNSOpen() { soundThenPlace(*this, SNSwindow, kShown, kSlide); }

void MovesWindowKelo::SNSClose() {
    windowSound();
    hideSaveNotices();
    place(*this, SNSwindow, kSnsHidden, kSlide);
}

void MovesWindowKelo::HintOpen() {
    // The reset comes before the slide, so the window already shows the nudge while it moves in,
    // not a step left open last time.
    showNudges(*HINTwindow);
    soundThenPlace(*this, HINTwindow, kShown, kSlide);
}

void MovesWindowKelo::HintClose() { soundThenPlace(*this, HINTwindow, kHintHidden, kSlide); }

void MovesWindowKelo::TitleBackOpen() { soundThenPlace(*this, TITLEBACKWINDOW, kShown, kAtOnce); }

void MovesWindowKelo::TitleBackClose() { soundThenPlace(*this, TITLEBACKWINDOW, kTitleBackHidden, kAtOnce); }

void MovesWindowKelo::Save() {
    bool saved = saveProgress(*services().preferences);
    if (saved) keloAudioManager::Instance().PlaySE(0);
    // Both notices follow the same result on each call, so a failed save after a good one also
    // takes the earlier notice away.
    if (shippai) shippai->setActive(!saved);
    seikou->setActive(saved);
}

// A scene without the not-saved notice shows nothing for a failed save.
void MovesWindowKelo::hideSaveNotices() {
    seikou->setActive(false);
    if (shippai) shippai->setActive(false);
}

void MovesWindowKelo::OnBBSgoto() { openLink(*this, bbsPage); }
void MovesWindowKelo::FollowTwitter() { openLink(*this, twitterPage); }
void MovesWindowKelo::FollowFacebook() { openLink(*this, facebookPage); }
void MovesWindowKelo::FollowYouTube() { openLink(*this, withSubscribePrompt(youTubeChannel)); }
void MovesWindowKelo::GamesApp() { openLink(*this, developerPage); }
void MovesWindowKelo::HintYoutube() { openLink(*this, hintVideo); }

}  // namespace game
