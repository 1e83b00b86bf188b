#pragma once

#include <string>
#include <vector>

#include "platform/device.h"

namespace engine {
class Text;
}

namespace game {

// One text that a component may show on a text of the scene.
struct TextVersion {
    const engine::Text* target;  // the text it goes on
    std::string name;            // which of its texts it is ("hint 3"); empty when it has one
    std::string text;
    int fontSize = 0;  // 0: the text's own size
};

// A component that sets texts of its scene by the system language. The
// content check lays out every version it names, so that each one is known
// to fit before a player meets it.
class TextSource {
public:
    virtual ~TextSource() = default;
    // Every text it may show in that language; none for a text that keeps the scene's own.
    virtual std::vector<TextVersion> versionsIn(platform::Language language) const = 0;
};

}  // namespace game
