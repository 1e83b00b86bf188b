#pragma once

#include "engine/component.h"

namespace game {

// The consent flow, run at every start of its scene: refresh the consent
// information, let the SDK show its form where one is required, and start
// the ads SDK once consent allows ads. The steps after the start go on
// whichever scene is open when the SDKs answer.
class GdprDoui : public engine::Component {
    KELO_COMPONENT(GdprDoui)

protected:
    void start() override;
};

// Where the tracking-permission request belongs; this build asks nothing.
class AttPermissionRequest : public engine::Component {
    KELO_COMPONENT(AttPermissionRequest)

protected:
    void awake() override {}
};

}  // namespace game
