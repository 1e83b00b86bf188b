#pragma once

#include <string>
#include <vector>

#include "engine/world.h"
#include "platform/display.h"

namespace app {

// What a content author sees over the game in the window: F1 shows the view
// and close-up on screen, the selected item and every flag that is set; F2
// outlines every button a tap can reach on the current screen, found the way
// kelo solve finds them. Neither takes a tap.
class AuthorOverlay final : public platform::Overlay {
public:
    explicit AuthorOverlay(engine::World& world) : world_(world) {}
    void toggleInfo() { info_ = !info_; }
    void toggleOutlines() { outlines_ = !outlines_; }

    void draw(platform::DisplayList& list) override;
    bool tap(float, float) override { return false; }
    bool covers(float, float) const override { return false; }

    // The lines of the F1 panel, for the room scene as it stands.
    std::vector<std::string> infoLines() const;

private:
    engine::World& world_;
    bool info_ = false;
    bool outlines_ = false;
};

}  // namespace app
