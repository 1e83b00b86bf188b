/*
 * Writes a session out as a script while it runs. Both forms of record end in the same timed line,
 * and finish adds a closing comment with the command that replays the file. The recorder keeps a
 * reference to the world for its frame count, so the world must outlive it.
 */
#include "app/session_recorder.h"

#include <cstdint>
#include <cstdio>

#include "app/options.h"

namespace app {

namespace {

constexpr std::uint64_t kFramesPerSecond = 60;

std::string milliseconds(std::uint64_t ms) {
    char text[32];
    // The remainder is padded to three digits: 1500 gives "1.500" and 5 gives "0.005".
    std::snprintf(text, sizeof text, "%llu.%03llu", static_cast<unsigned long long>(ms / 1000),
                  static_cast<unsigned long long>(ms % 1000));
    return text;
}

// A word of a shell command, quoted when it holds anything but plain characters.
std::string shellWord(const std::string& word) {
    constexpr const char* kPlain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.,/=:+";
    // An empty word is quoted too, or it would vanish from the command.
    if (!word.empty() && word.find_first_not_of(kPlain) == std::string::npos) return word;
    std::string quoted = "'";
    // A single quote cannot stand inside single quotes, so the quoting is closed, the quote
    // escaped and the quoting opened again: it's becomes 'it'\''s'.
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

SessionRecorder::SessionRecorder(const std::filesystem::path& file, const engine::World& world,
                                 std::vector<std::string> startArgs)
    : file_(file), world_(world), startArgs_(std::move(startArgs)), out_(file) {
    if (!out_) throw UsageError("The recording " + file.string() + " cannot be written.");
    out_ << "# A kelo session, recorded with --record: each event at the time of the frame it reached the game in.\n"
            "# Replay it from a new data folder with the command of the last line.\n";
    out_.flush();
}

// Flushed line by line, so that a session that ends badly still leaves what led there.
void SessionRecorder::record(const std::string& event) {
    // Frame 100 gives 100000 / 60 = 1666, written as "1.666".
    out_ << milliseconds(world_.frameCount() * 1000 / kFramesPerSecond) << ' ' << event << '\n';
    out_.flush();
}

void SessionRecorder::record(const ScriptEvent& played) {
    std::string event = played.verb;
    for (const std::string& a : played.args) event += " " + a;
    record(event);
}

void SessionRecorder::finish() {
    // Frames count from 0, so the last one is the count less one; with no frames the subtraction
    // would wrap around.
    std::uint64_t last = world_.frameCount() ? world_.frameCount() - 1 : 0;
    // Rounded up, unlike the event times, so that the length reaches the last frame: frame 100
    // runs at 1.6667 s and gives "1.667", where "1.666" would end before it.
    std::string seconds = milliseconds((last * 1000 + kFramesPerSecond - 1) / kFramesPerSecond);
    std::string command = "kelo --headless";
    for (const std::string& a : startArgs_) command += " " + shellWord(a);
    command += " --seconds " + seconds + " --script " + shellWord(file_.string()) + " --data-dir NEW-FOLDER";
    out_ << "# ended at " << seconds << " s: " << command << "\n";
    // Closing writes out what is still buffered, so the check has to come after it.
    out_.close();
    if (!out_) throw std::runtime_error("The recording " + file_.string() + " could not be written whole.");
}

}  // namespace app
