#pragma once

#include <string_view>

namespace platform {

// The debug log: fixed English lines for developers, never shown to the player.
class Log {
public:
    virtual ~Log() = default;
    virtual void info(std::string_view line) = 0;
    virtual void error(std::string_view line) = 0;
};

}  // namespace platform
