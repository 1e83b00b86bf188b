#pragma once

#include <filesystem>
#include <string>

namespace platform {

struct ShareRequest {
    std::filesystem::path file;
    std::string mimeType;  // empty: let the sheet decide
    std::string subject;
    std::string text;
};

// The device's share sheet. It reports nothing back.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual void open(const ShareRequest& request) = 0;
};

}  // namespace platform
