/*
 * Shows a panel for as long as request_ holds a value: open() sets it, and the close button resets
 * it. draw() and tap() take their buttons from the same box functions, so what is painted is what
 * reacts. The window's callbacks do the opening and copying, and each step is traced when there is
 * a trace.
 */
#include "platform/sim/sim_share_sheet.h"

#include <cctype>

namespace platform::sim {

namespace {

// file:// URL of an absolute path, every byte but the unreserved ones and '/' percent-encoded.
std::string fileUrl(const std::filesystem::path& file) {
    static const char* hex = "0123456789ABCDEF";
    std::string url = "file://";
    // Unsigned, since a negative char would be invalid for isalnum and give a negative index into
    // hex. A space, 0x20, becomes %20.
    for (unsigned char c : std::filesystem::absolute(file).string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') url += static_cast<char>(c);
        else url += {'%', hex[c >> 4], hex[c & 15]};
    }
    return url;
}

}  // namespace

void SimShareSheet::open(const ShareRequest& request) {
    // Opening again while the sheet is up replaces the earlier request.
    request_ = request;
    note("open");
}

void SimShareSheet::note(const std::string& details) const {
    if (trace_) trace_->event("sheet", details);
}

void SimShareSheet::draw(DisplayList& list) {
    if (!request_) return;
    addBox(list, {0, 0, kCanvasWidth, kCanvasHeight}, {0, 0, 0, 0.7f});
    addBox(list, {0, 0, 1000, 1600}, {0.95f, 0.95f, 0.95f, 1});
    addLabel(list, request_->subject, 0, 730, 56, {0.1f, 0.1f, 0.1f, 1});
    // The picture is the shared file itself, by its absolute path.
    addBox(list, pictureBox(), {1, 1, 1, 1}, std::filesystem::absolute(request_->file).string());
    addLabel(list, request_->text, 0, -380, 32, {0.1f, 0.1f, 0.1f, 1});
    const Rgba blue{0.35f, 0.55f, 0.85f, 1};
    addButton(list, openButton(), "Open", blue);
    addButton(list, copyButton(), "Copy link", blue);
    addButton(list, closeButton(), "Close", {0.5f, 0.5f, 0.5f, 1});
}

// Modal while open: every tap is the sheet's.
bool SimShareSheet::covers(float, float) const { return isOpen(); }

bool SimShareSheet::tap(float x, float y) {
    if (!request_) return false;
    // Open and copy keep request_, so the sheet stays up afterwards.
    if (openButton().contains(x, y)) {
        note("open file");
        if (openFile) openFile(fileUrl(request_->file));
    } else if (copyButton().contains(x, y)) {
        note("copy link");
        if (copyText) copyText(request_->text);
    } else if (closeButton().contains(x, y)) {
        note("close");
        request_.reset();
    }
    return true;
}

}  // namespace platform::sim
