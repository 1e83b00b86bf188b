#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/headless/scripted_ads.h"
#include "platform/platform.h"

namespace platform {

// Deterministic stand-ins for every service, recording what was asked of
// them so that tests and the headless runner can look.

class CapturedLog final : public Log {
public:
    struct Line {
        bool error;
        std::string text;
    };
    // A null trace is allowed: lines are then kept here and forwarded nowhere.
    explicit CapturedLog(Trace* trace = nullptr) : trace_(trace) {}
    void info(std::string_view line) override { add(false, line); }
    void error(std::string_view line) override { add(true, line); }
    const std::vector<Line>& lines() const { return lines_; }
    std::size_t count(std::string_view text) const;
    // Forgets the stored lines only; events already sent to the trace stay there.
    void clear() { lines_.clear(); }

private:
    // Both levels pass through here, so one vector holds them in call order. The text is copied
    // because a string_view need not outlive the call.
    void add(bool error, std::string_view line);
    Trace* trace_;
    std::vector<Line> lines_;
};

// Effects and music go to separate vectors: order is kept within each, but not between an effect
// and a music event.
class RecordingAudio final : public Audio {
public:
    struct MusicEvent {
        std::string what;  // "play", "stop", "volume"
        std::string clip;
        float volume = 0;
    };
    void playEffect(const std::string& clip, float volume) override { effects.push_back({clip, volume}); }
    // The unnamed bool is not recorded, so a test cannot tell from `music` which value was passed.
    void playMusic(const std::string& clip, float volume, bool) override {
        music.push_back({"play", clip, volume});
        playing = true;
    }
    void stopMusic() override {
        // A stop is recorded even when nothing plays, so repeated stops show up as repeated
        // events.
        music.push_back({"stop", {}, 0});
        playing = false;
    }
    // Leaves `playing` as it is; a volume of 0 does not count as stopped.
    void setMusicVolume(float volume) override { music.push_back({"volume", {}, volume}); }

    std::vector<std::pair<std::string, float>> effects;
    std::vector<MusicEvent> music;
    bool playing = false;
};

class ScriptedDevice final : public Device {
public:
    void openUrl(const std::string& url) override { urls.push_back(url); }
    Language systemLanguage() const override { return language; }
    OsPlatform platform() const override { return os; }
    // Only raises the flag that quitRequested() reports; the process goes on, so the loop that
    // polls it has to end by itself.
    void quit() override { quitAsked = true; }
    bool quitRequested() const override { return quitAsked; }
    std::filesystem::path dataFolder() const override { return data; }
    std::filesystem::path cacheFolder() const override { return cache.empty() ? data / "cache" : cache; }

    Language language = Language::English;
    OsPlatform os = OsPlatform::Desktop;
    // Looked up when the object is built, and throws if the system has no usable temporary folder.
    // Runs that keep the default share that folder, so a test that needs isolation sets its own.
    std::filesystem::path data = std::filesystem::temp_directory_path();
    std::filesystem::path cache;  // empty: "cache" in the data folder
    std::vector<std::string> urls;
    bool quitAsked = false;
};

// A screen of fixed size that draws nothing: captures are black.
class BlankScreen final : public Screen {
public:
    int pixelWidth() const override { return width; }
    int pixelHeight() const override { return height; }
    RgbImage capture() override;
    std::vector<std::uint8_t> encodePng(const RgbImage& image) override;
    bool writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) override;

    // Plain fields, so a test can change the size; the next capture follows it.
    int width = 1080, height = 1920;
};

// Keeps each request in order and never calls back; opening the sheet has no other effect.
class RecordingShareSheet final : public ShareSheet {
public:
    void open(const ShareRequest& request) override { requests.push_back(request); }
    std::vector<ShareRequest> requests;
};

// All of the above, wired into one set of services. Preferences are kept in
// memory unless a store is handed in.
class HeadlessPlatform {
public:
    // A null store selects MemoryPreferences, so `preferences` is set either way. The trace is not
    // owned and must outlive this object.
    explicit HeadlessPlatform(Trace* trace = nullptr, std::unique_ptr<Preferences> preferences = nullptr);
    ~HeadlessPlatform();
    Services services();

    CapturedLog log;
    RecordingAudio audio;
    ScriptedDevice device;
    BlankScreen screen;
    RecordingShareSheet shareSheet;
    EstimatedFontMetrics fonts;
    MainThreadQueue mainThread;
    ScriptedAds ads;
    ScriptedConsent consent;
    ScriptedSecondAds secondAds;
    // Owned here, while Services carries the raw pointer; replacing it leaves sets handed out
    // earlier pointing at the old store.
    std::unique_ptr<Preferences> preferences;
    Trace* trace;
};

}  // namespace platform
