#include "sound/maker.h"

#include <fstream>
#include <future>
#include <iterator>
#include <map>

#include "platform/files.h"
#include "sound/ogg_file.h"
#include "sound/synth.h"

namespace sound {

namespace {

namespace fs = std::filesystem;

// The effects: short clicks and chimes, where Vorbis's lower qualities smear
// the attacks; about 80 kbit/s, a few KB each.
constexpr float kEffectQuality = 0.2f;
// The music: 40 to 60 kbit/s, with the top band of the effects' quality
// (16.5 kHz, where 0.0 alone would cut at 15.1 kHz and take the top of the
// first ending's shaker). Against the same loops at 0.2, every third-octave
// band that holds sound comes out within 1.2 dB, for two thirds of the bytes.
constexpr float kMusicQuality = 0.0f;
constexpr double kMusicLowpassKHz = 16.5;

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::uint32_t serialOf(const std::string& path) {
    std::uint32_t h = 2166136261u;
    for (char c : path) h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
    return h;
}

// The file's bytes, or a sentence saying why there are none.
struct Bytes {
    std::vector<std::uint8_t> data;
    std::string problem;
};

Bytes rendered(const Recipe& recipe) {
    try {
        Channels clip = recipe.make();
        if (endsWith(recipe.file, ".wav")) return {wavFile(clip, synth::kRate), {}};
        if (endsWith(recipe.file, ".ogg")) {
            bool music = recipe.file.starts_with("music/");
            auto data = oggFile(clip, synth::kRate, music ? kMusicQuality : kEffectQuality,
                                music ? kMusicLowpassKHz : 0.0, serialOf(recipe.file));
            if (!data.empty()) return {std::move(data), {}};
            return {{}, recipe.file + " cannot be encoded as Ogg Vorbis."};
        }
        return {{}, recipe.file + " is neither a .wav nor an .ogg file, the two kinds that can be made."};
    } catch (const std::exception& e) {
        return {{}, "The recipe of " + recipe.file + " is wrong: " + e.what() + "."};
    }
}

Bytes copied(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.eof() && in.fail()) return {{}, "The hand-made " + file.string() + " cannot be read."};
    return {std::move(data), {}};
}

}  // namespace

Made makeSounds(const std::vector<std::string>& named, const std::vector<Recipe>& recipes, const fs::path& handMade,
                const fs::path& out) {
    std::map<std::string, const Recipe*> byFile;
    for (const Recipe& r : recipes) byFile.emplace(r.file, &r);
    Made made;
    struct Job {
        std::string path, what;
        std::future<Bytes> bytes;
    };
    std::vector<Job> jobs;
    for (const std::string& path : named) {
        std::error_code ec;
        if (fs::path own = handMade / path; fs::is_regular_file(own, ec))
            jobs.push_back({path, "hand-made", std::async(std::launch::deferred, copied, own)});
        else if (auto r = byFile.find(path); r != byFile.end())
            jobs.push_back({path, r->second->use, std::async(std::launch::async, rendered, std::cref(*r->second))});
        else
            made.problems.push_back("The scenes name " + path + ", but it has no recipe and there is no hand-made " +
                                    (handMade / path).string() + ".");
    }
    for (Job& job : jobs) {
        Bytes bytes = job.bytes.get();
        fs::path file = out / job.path;
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
        if (!bytes.problem.empty()) made.problems.push_back(bytes.problem);
        else if (ec || !platform::writeFileAtomically(file, bytes.data))
            made.problems.push_back(file.string() + " cannot be written.");
        else made.catalogue.push_back(job.path + ": " + job.what);
    }
    return made;
}

}  // namespace sound
