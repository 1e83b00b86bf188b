#pragma once

#include <string>

#include "engine/component.h"
#include "engine/ref.h"

namespace engine {

// The fading scene loader: fades the screen to black over T seconds, switches
// to the named scene, and fades back in over T seconds. It lives on an object
// kept across scenes; a copy that a later scene brings removes itself.
// Reached through Instance(), the same lookup the game's managers use.
class SceneFader : public Component {
    KELO_COMPONENT(SceneFader)

    static SceneFader& Instance();

    // Returns at once. While a fade-out is under way a new request is ignored
    // (the first one wins); during a fade-in a new one starts from the current shade.
    void LoadScene(const std::string& scene, float seconds);

    float alpha() const { return alpha_; }
    bool fadingOut() const { return phase_ == Phase::Out; }
    // The scene being faded to, while fading out.
    const std::string& target() const { return target_; }

    // Called by the world: progress in every frame, and the switch itself.
    void advance();
    void sceneSwitched();

protected:
    void awake() override;
    void onDestroy() override;

private:
    enum class Phase { Idle, Out, In };
    Phase phase_ = Phase::Idle;
    std::string target_;
    float duration_ = 0;
    double phaseStart_ = 0;
    float startAlpha_ = 0;
    float alpha_ = 0;
};

}  // namespace engine
