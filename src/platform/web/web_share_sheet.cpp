#include "platform/web/web_share_sheet.h"

#include "platform/web/browser.h"

namespace platform::web {

WebShareSheet::WebShareSheet(sim::SimShareSheet& fallback) : fallback_(fallback) {
    // The sheet names the picture by its file link; the download needs its path.
    fallback_.openFile = [this](const std::string&) { downloadFile(shown_); };
    fallback_.copyText = [](const std::string& text) { copyText(text); };
}

void WebShareSheet::open(const ShareRequest& request) {
    if (shareFile(request.file, request.subject, request.text)) return;
    shown_ = request.file;
    fallback_.open(request);
}

}  // namespace platform::web
