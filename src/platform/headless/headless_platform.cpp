#include "platform/headless/headless_platform.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/headless/memory_preferences.h"
#include "platform/png.h"

namespace platform {

std::size_t CapturedLog::count(std::string_view text) const {
    // The whole line must equal the text, whether it was info or error; a line that merely
    // contains it is not counted.
    return static_cast<std::size_t>(
        std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.text == text; }));
}

void CapturedLog::add(bool error, std::string_view line) {
    lines_.push_back({error, std::string(line)});
    if (trace_) trace_->event(error ? "log-error" : "log-info", line);
}

RgbImage BlankScreen::capture() {
    // Value-initialised bytes are zero: 1080 x 1920 x 3 gives 6,220,800 of them at the default
    // size.
    return {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 3))};
}

std::vector<std::uint8_t> BlankScreen::encodePng(const RgbImage& image) { return encodeRgbPng(image); }

bool BlankScreen::writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    return writeFileAtomically(path, bytes);
}

// Members are built in declaration order, which puts `trace` last, so the others are given the
// parameter t and not the member.
HeadlessPlatform::HeadlessPlatform(Trace* t, std::unique_ptr<Preferences> prefs)
    : log(t),
      ads(t),
      consent(t),
      secondAds(t),
      preferences(prefs ? std::move(prefs) : std::make_unique<MemoryPreferences>()),
      trace(t) {}

HeadlessPlatform::~HeadlessPlatform() = default;

Services HeadlessPlatform::services() {
    // renderer stays null and overlays empty. The pointers lead into this object, so it must
    // outlive whoever uses them.
    Services s;
    s.log = &log;
    s.trace = trace;
    s.preferences = preferences.get();
    s.audio = &audio;
    s.device = &device;
    s.screen = &screen;
    s.shareSheet = &shareSheet;
    s.fonts = &fonts;
    s.mainThread = &mainThread;
    s.ads = &ads;
    s.consent = &consent;
    s.secondAds = &secondAds;
    return s;
}

}  // namespace platform
