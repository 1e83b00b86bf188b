#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/display.h"
#include "platform/share_sheet.h"
#include "platform/sim/overlay_drawing.h"
#include "platform/trace.h"

namespace platform::sim {

// The share sheet on the desktop: a panel over the game with the shared
// picture, a button that opens the file, one that copies the text (the link)
// and one that closes it. Opening and copying are the window's to do, so it
// hands them in; without them the buttons only close the sheet.
class SimShareSheet final : public ShareSheet, public Overlay {
public:
    explicit SimShareSheet(Trace* trace = nullptr) : trace_(trace) {}

    void open(const ShareRequest& request) override;
    void draw(DisplayList& list) override;
    bool tap(float x, float y) override;
    bool covers(float x, float y) const override;

    bool isOpen() const { return request_.has_value(); }

    std::function<void(const std::string& fileUrl)> openFile;
    std::function<void(const std::string& text)> copyText;

    static Box pictureBox() { return {0, 170, 560, 995}; }
    static Box openButton() { return {-330, -560, 300, 130}; }
    static Box copyButton() { return {0, -560, 300, 130}; }
    static Box closeButton() { return {330, -560, 300, 130}; }

private:
    void note(const std::string& details) const;
    Trace* trace_;
    std::optional<ShareRequest> request_;
};

}  // namespace platform::sim
