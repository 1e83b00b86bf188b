#pragma once

#include "platform/log.h"
#include "platform/trace.h"

namespace platform::sdl {

// The debug log through SDL_Log, at information and error priority; with a
// trace attached, each line is also a trace event as in headless runs.
class SdlLog final : public Log {
public:
    explicit SdlLog(Trace* trace = nullptr) : trace_(trace) {}
    void info(std::string_view line) override;
    void error(std::string_view line) override;

private:
    Trace* trace_;
};

}  // namespace platform::sdl
