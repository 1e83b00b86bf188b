/*
 * Sends each line to SDL's log and then, if a trace is attached, to the trace as an event.
 */
#include "platform/sdl/sdl_log.h"

#include <SDL.h>

#include <string>

namespace platform::sdl {

void SdlLog::info(std::string_view line) {
    // A string_view need not end in a null character, which %s relies on.
    std::string text(line);
    SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "%s", text.c_str());
    if (trace_) trace_->event("log-info", line);
}

void SdlLog::error(std::string_view line) {
    std::string text(line);
    SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s", text.c_str());
    if (trace_) trace_->event("log-error", line);
}

}  // namespace platform::sdl
