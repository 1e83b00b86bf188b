#pragma once

#include <filesystem>

namespace platform {

// Files that arrive while the game plays: the page fetches a view's pictures
// once a tap can lead there. Where every file is at hand there is none.
class LateFiles {
public:
    virtual ~LateFiles() = default;
    // True while the file is on its way; the first call sends for it.
    virtual bool coming(const std::filesystem::path& file) = 0;
};

}  // namespace platform
