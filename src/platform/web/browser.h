#pragma once

#include <filesystem>
#include <string>

#include "platform/device.h"
#include "platform/late_files.h"

// What the page asks of the browser, each call a few lines of JavaScript
// (web/browser.js).
namespace platform::web {

// Android or iOS by the browser's user agent, else the desktop.
OsPlatform userAgentPlatform();

// Opens the link in a new tab that gets no hold on this one; false, and no
// tab, unless it is a plain https link.
bool openInNewTab(const std::string& url);

// Starts copying the data folder to IndexedDB. A sync asked for while one
// runs follows it, so the last state always lands.
void syncDataFolder();

// Makes the browser's back button the back key: the page keeps one history
// entry of its own and, when back takes it, reports the key and puts it back.
void catchBackButton();
// Leaves the page, back to where the player came from; where there is no
// such page, it says that the game has ended.
void leavePage();

// Hands the file to the browser's share sheet with the subject and text.
// False if the browser cannot share files, and nothing was asked of it.
bool shareFile(const std::filesystem::path& file, const std::string& subject, const std::string& text);
// Offers the file as a download under its own name.
void downloadFile(const std::filesystem::path& file);
// Puts the text on the clipboard.
void copyText(const std::string& text);

// Shows the sentence in place of the game, which has stopped.
void showFailure(const std::string& sentence);

// Tells the page that the game's first frame is on the canvas: its loading
// bar goes.
void firstFrameShown();

// Sends SDL's log lines to the browser's console at their own level:
// information as information, errors as errors.
void logToConsole();

// The files that the page fetches while the game plays (web/pre.js): a
// picture of a view, a sound, the music.
class PageFiles final : public LateFiles {
public:
    bool coming(const std::filesystem::path& file) override;
};

}  // namespace platform::web
