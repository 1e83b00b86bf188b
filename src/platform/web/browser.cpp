/*
 * Bridges the C++ game and the page's JavaScript. Calls outward turn strings and paths into C
 * strings and read an int result as a yes or no, or as a platform code. One call comes the other
 * way: the page calls the exported back button function, which queues SDL key events, so the press
 * reaches the game through its ordinary event loop.
 */
#include "platform/web/browser.h"

#include <SDL.h>
#include <emscripten.h>

// The JavaScript side is web/browser.js.
extern "C" {
int kelo_js_platform();
int kelo_js_open(const char* url);
void kelo_js_sync();
void kelo_js_catch_back();
void kelo_js_leave();
void kelo_js_note(const char* text);
int kelo_js_share(const char* path, const char* subject, const char* text);
void kelo_js_download(const char* path);
void kelo_js_copy(const char* text);
int kelo_js_coming(const char* path);
void kelo_js_shown();
void kelo_js_log(int level, const char* text);

// The browser's back button, as the window's AC_BACK key.
EMSCRIPTEN_KEEPALIVE void kelo_back_button() {
    // Zeroed, so the fields not set here, such as modifiers and repeat, read as none.
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_AC_BACK;
    event.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    SDL_PushEvent(&event);
    // The same event goes out again as the release; without it the key would look held down.
    event.type = SDL_KEYUP;
    SDL_PushEvent(&event);
}
}

namespace platform::web {

OsPlatform userAgentPlatform() {
    // Any code other than 1 or 2 counts as the desktop.
    switch (kelo_js_platform()) {
        case 1: return OsPlatform::Android;
        case 2: return OsPlatform::IOS;
        default: return OsPlatform::Desktop;
    }
}

// With noopener the browser tells nothing back: true once the tab was asked for.
bool openInNewTab(const std::string& url) { return kelo_js_open(url.c_str()) != 0; }

void syncDataFolder() { kelo_js_sync(); }

void catchBackButton() { kelo_js_catch_back(); }

void leavePage() { kelo_js_leave(); }

bool shareFile(const std::filesystem::path& file, const std::string& subject, const std::string& text) {
    return kelo_js_share(file.c_str(), subject.c_str(), text.c_str()) != 0;
}

void downloadFile(const std::filesystem::path& file) { kelo_js_download(file.c_str()); }

void copyText(const std::string& text) { kelo_js_copy(text.c_str()); }

void showFailure(const std::string& sentence) { kelo_js_note(sentence.c_str()); }

void firstFrameShown() { kelo_js_shown(); }

void logToConsole() {
    SDL_LogSetOutputFunction(
        [](void*, int, SDL_LogPriority priority, const char* message) {
            // SDL's priorities rise with severity, so critical joins error at 2, a warning is 1,
            // and info, debug and verbose are 0.
            kelo_js_log(priority >= SDL_LOG_PRIORITY_ERROR ? 2 : priority == SDL_LOG_PRIORITY_WARN ? 1 : 0, message);
        },
        nullptr);
}

bool PageFiles::coming(const std::filesystem::path& file) { return kelo_js_coming(file.c_str()) != 0; }

}  // namespace platform::web
