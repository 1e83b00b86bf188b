/*
 * Runs a scene change as a small state machine. LoadScene starts the fade to black, advance moves
 * the shade and asks the world for the switch once it is black, and sceneSwitched starts the fade
 * back in.
 */
#include "engine/scene_fader.h"

#include <algorithm>

#include "engine/registry.h"
#include "engine/singleton.h"
#include "engine/world.h"

namespace engine {

KELO_REGISTER(SceneFader) {}

SceneFader& SceneFader::Instance() {
    static Ref<SceneFader> cache;
    return lookupInstance(cache, "SceneFader");
}

void SceneFader::awake() {
    if (&Instance() != this) {
        world().destroy(gameObject());
        return;
    }
    world().keepAcrossScenes(gameObject());
    world().setFader(this);
}

void SceneFader::onDestroy() {
    // A duplicate that awake destroys comes through here too and must not unset the fader that
    // stays.
    if (world().fader() == this) world().setFader(nullptr);
}

void SceneFader::LoadScene(const std::string& scene, float seconds) {
    if (phase_ == Phase::Out) {
        services().log->info("A change to the scene \"" + scene + "\" was ignored: another is under way.");
        return;
    }
    target_ = scene;
    duration_ = std::max(0.0f, seconds);
    phase_ = Phase::Out;
    phaseStart_ = world().preciseTime();
    // A request at shade 0.4 during a fade-in runs from 0.4 to 1, so halfway through it stands at
    // 0.4 + 0.6 * 0.5 = 0.7.
    startAlpha_ = alpha_;
}

void SceneFader::advance() {
    float elapsed = static_cast<float>(world().preciseTime() - phaseStart_);
    float progress = duration_ > 0 ? std::min(1.0f, elapsed / duration_) : 1.0f;
    switch (phase_) {
        case Phase::Out:
            alpha_ = startAlpha_ + (1 - startAlpha_) * progress;
            // The phase stays Out until sceneSwitched is called, so LoadScene goes on refusing
            // requests until then.
            if (progress >= 1) world().switchScene(target_);
            break;
        case Phase::In:
            alpha_ = 1 - progress;
            if (progress >= 1) phase_ = Phase::Idle;
            break;
        case Phase::Idle: break;
    }
}

void SceneFader::sceneSwitched() {
    if (phase_ != Phase::Out) return;
    phase_ = duration_ > 0 ? Phase::In : Phase::Idle;
    alpha_ = duration_ > 0 ? 1.0f : 0.0f;
    phaseStart_ = world().preciseTime();
}

}  // namespace engine
