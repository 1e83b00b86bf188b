#pragma once

#include "platform/share_sheet.h"
#include "platform/sim/sim_share_sheet.h"

namespace platform::web {

// The share sheet of the page: the browser's own with the picture where it
// shares files (phones do), otherwise the game's sheet over the canvas,
// whose buttons save the picture as a download and copy the link.
class WebShareSheet final : public ShareSheet {
public:
    explicit WebShareSheet(sim::SimShareSheet& fallback);
    void open(const ShareRequest& request) override;

private:
    sim::SimShareSheet& fallback_;
    std::filesystem::path shown_;  // the picture on the game's sheet
};

}  // namespace platform::web
