/*
 * Finds which pictures and sounds scene JSON refers to and builds simple placeholders for them.
 * The folder scan parses each .json file and walks its tree, carrying down a Context of the
 * enclosing object's size, button and text; strings that look like assets become needs, which
 * AssetList merges into one per path. A need then turns into a labelled picture or a short sound,
 * with colour and pitch derived from the path, so the same need gives the same result on each run.
 * Scan all scenes before drawing, because later uses can change a need's size, kind and label
 * placement.
 */
#include "placeholder_assets.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "sound/wav_file.h"

namespace tools {

namespace {

using nlohmann::json;

// `end` must be lower case, because only the tail of `text` is lowered: "A.PNG" ends with ".png".
bool endsWith(std::string_view text, std::string_view end) {
    if (text.size() < end.size()) return false;
    std::string tail(text.substr(text.size() - end.size()));
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
    return tail == end;
}

bool isSound(std::string_view path) { return endsWith(path, ".wav") || endsWith(path, ".ogg"); }

bool soundsLikeMusic(std::string_view path) {
    std::string lower(path);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("bgm") != std::string::npos || lower.find("music") != std::string::npos;
}

// What the walk knows about the place it is in. It is passed by value, so a change made inside one
// object reaches that object's contents and not its siblings.
struct Context {
    float width = 0, height = 0;
    bool button = false;
    bool text = false;      // the object or one of its children has a text
    std::string component;  // type of the component being read
};

// A "picture" value is a picture whatever its extension, and a "clip" is a sound unless it ends in
// .png; under other keys the extension decides. Only "picture" takes the object's size and traits,
// so a .png found elsewhere has size 0 and is not covered.
void consider(std::string_view key, const std::string& value, const Context& ctx, AssetList& out) {
    if (value.empty()) return;
    if (key == "picture" || endsWith(value, ".png")) {
        bool own = key == "picture";
        AssetNeed need{value, AssetNeed::Kind::Picture};
        if (own) {
            need.width = ctx.width;
            need.height = ctx.height;
            need.button = ctx.button;
            need.covered = ctx.text;
        }
        out.add(need);
    } else if (key == "clip" || isSound(value)) {
        bool music = ctx.component == "MusicPlayer" || soundsLikeMusic(value);
        out.add({value, music ? AssetNeed::Kind::Music : AssetNeed::Kind::Effect});
    }
}

// Strings in an array are judged by the key of the array itself. Numbers, booleans and nulls end
// the walk.
void walk(const json& value, Context ctx, std::string_view key, AssetList& out) {
    if (value.is_array()) {
        for (const json& element : value) {
            if (element.is_string()) consider(key, element.get<std::string>(), ctx, out);
            else walk(element, ctx, key, out);
        }
        return;
    }
    if (!value.is_object()) return;
    // An object with a "components" array starts a fresh context, so a child object of that form
    // inherits nothing from its parent. Objects without one keep the context around them.
    if (auto components = value.find("components"); components != value.end() && components->is_array()) {
        // A scene object: its size and whether it is a button go with its pictures.
        ctx = {};
        if (auto size = value.find("size"); size != value.end() && size->is_array() && size->size() == 2 &&
                                            (*size)[0].is_number() && (*size)[1].is_number()) {
            ctx.width = (*size)[0].get<float>();
            ctx.height = (*size)[1].get<float>();
        }
        auto hasText = [](const json& object) {
            auto list = object.find("components");
            if (list == object.end() || !list->is_array()) return false;
            for (const json& c : *list)
                if (c.is_object() && c.value("type", "") == "Text") return true;
            return false;
        };
        for (const json& c : *components)
            if (c.is_object() && c.value("type", "") == "Button") ctx.button = true;
        ctx.text = hasText(value);
        if (auto children = value.find("children"); children != value.end() && children->is_array())
            for (const json& child : *children) ctx.text = ctx.text || (child.is_object() && hasText(child));
    }
    // Read ahead of the loop, since "clip" sorts before "type" and the kind of a clip depends on
    // the component.
    if (auto type = value.find("type"); type != value.end() && type->is_string())
        ctx.component = type->get<std::string>();
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (it.value().is_string()) consider(it.key(), it.value().get<std::string>(), ctx, out);
        else walk(it.value(), ctx, it.key(), out);
    }
}

// ---- pictures ------------------------------------------------------------------

// 5 x 7 capitals, digits and a few marks, one row of 5 bits per byte.
struct Letter {
    char c;
    std::array<std::uint8_t, 7> rows;
};
constexpr Letter kLetters[] = {
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}}, {'D', {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}}, {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}}, {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}}, {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}}, {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}}, {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}}, {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}}, {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}}, {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
    {'Y', {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04}}, {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}}, {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}}, {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}}, {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}}, {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}}, {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'_', {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1F}}, {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}},
    {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}},
};

const Letter* letterOf(char c) {
    char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const Letter& l : kLetters)
        if (l.c == upper) return &l;
    return nullptr;  // drawn as a gap
}

struct Rgb {
    std::uint8_t r, g, b;
};

// Draws on an image it does not own, whose pixel buffer must already have its full size. Points
// outside are dropped in set, so fill and text may run over an edge.
struct Canvas {
    platform::RgbImage& image;
    void set(int x, int y, Rgb c) {
        if (x < 0 || y < 0 || x >= image.width || y >= image.height) return;
        auto i =
            (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 3;
        image.pixels[i] = c.r;
        image.pixels[i + 1] = c.g;
        image.pixels[i + 2] = c.b;
    }
    void fill(int x0, int y0, int x1, int y1, Rgb c) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) set(x, y, c);
    }
    // Each set bit becomes a square of scale x scale, with 0x10 as the leftmost of five columns. A
    // character moves the pen six columns, five and a gap, even when the table lacks it.
    void text(const std::string& label, int x, int y, int scale, Rgb c) {
        for (char ch : label) {
            if (const Letter* l = letterOf(ch))
                for (int row = 0; row < 7; ++row)
                    for (int col = 0; col < 5; ++col)
                        if (l->rows[static_cast<std::size_t>(row)] & (0x10 >> col))
                            fill(x + col * scale, y + row * scale, x + (col + 1) * scale, y + (row + 1) * scale, c);
            x += 6 * scale;
        }
    }
};

// 32-bit FNV-1a. The product wraps, as unsigned arithmetic does, and the result is the same on
// each run, which std::hash does not promise.
std::uint32_t hashOf(std::string_view text) {
    std::uint32_t h = 2166136261u;
    for (char c : text) h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
    return h;
}

// ---- sounds --------------------------------------------------------------------

constexpr int kRate = 22050;

std::vector<std::uint8_t> wav(const std::vector<float>& samples) { return sound::wavFile({samples}, kRate); }

// The number in a name ("se07.wav" is 7), or its hash: effects of a table get
// neighbouring but different pitches.
std::uint32_t pitchIndex(std::string_view path) {
    // The stem's digits are joined wherever they stand: "a1b2" is 12. Fewer than six keeps stoul
    // far inside its range; longer runs fall back to the hash of the whole path.
    std::string stem = std::filesystem::path(path).stem().string();
    std::string digits;
    for (char c : stem)
        if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    if (!digits.empty() && digits.size() < 6) return static_cast<std::uint32_t>(std::stoul(digits));
    return hashOf(path);
}

}  // namespace

// Merges repeated uses of a path. The larger area wins with both its sides, one button use makes
// it a button, one uncovered use makes it uncovered, and one music use makes it music.
void AssetList::add(AssetNeed need) {
    auto [it, added] = needs_.try_emplace(need.path, need);
    if (added) return;
    AssetNeed& kept = it->second;
    // Has to come before the size is replaced, as it compares with the largest use so far. Unknown
    // sizes are left out. A 100 x 100 use followed by 200 x 100 gives 1 / 2 = 0.5, below 1 / 1.5,
    // so the shapes are mixed.
    if (kept.width > 0 && kept.height > 0 && need.width > 0 && need.height > 0) {
        float ratio = (kept.width / kept.height) / (need.width / need.height);
        kept.mixedShapes = kept.mixedShapes || ratio > 1.5f || ratio < 1 / 1.5f;
    }
    if (need.width * need.height > kept.width * kept.height) {
        kept.width = need.width;
        kept.height = need.height;
    }
    kept.button = kept.button || need.button;
    kept.covered = kept.covered && need.covered;
    if (need.kind == AssetNeed::Kind::Music) kept.kind = need.kind;
}

void collectAssets(const nlohmann::json& scene, AssetList& out) { walk(scene, {}, "", out); }

// Stops at the first file that does not parse, leaving `out` with what came before; `problem` is
// set only on failure.
bool collectSceneFolder(const std::filesystem::path& scenes, AssetList& out, std::string& problem) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // With an error_code, a folder that cannot be read does not throw; ec ends the loop and is
    // reported below.
    for (auto it = fs::recursive_directory_iterator(scenes, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->path().extension() != ".json") continue;
        std::ifstream in(it->path());
        // The false turns parse exceptions off; bad input, or a file that cannot be opened, comes
        // back as a discarded value.
        json scene = json::parse(in, nullptr, false);
        if (scene.is_discarded()) {
            problem = it->path().string() + " is not valid JSON.";
            return false;
        }
        collectAssets(scene, out);
    }
    if (ec) problem = "the scene folder " + scenes.string() + " cannot be read: " + ec.message() + ".";
    return !ec;
}

// Judges the text alone and does not look at the disk. Parts are compared whole, so "a..b/c.png"
// passes while "a/../b.png" is refused.
bool isSafeAssetPath(std::string_view path) {
    std::filesystem::path p(path);
    if (path.empty() || p.is_absolute() || p.has_root_name()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

platform::RgbImage placeholderPicture(const AssetNeed& need) {
    // Half the canvas size is sharp enough for a stand-in and keeps files small.
    float w = need.width > 0 ? need.width / 2 : 256, h = need.height > 0 ? need.height / 2 : 256;
    // A square with a centred label reads well enough however it is stretched.
    if (need.mixedShapes) w = h = std::max(w, h);
    // The longer side is held to 540 and a smaller picture is never enlarged: a 1920 x 1080 object
    // is halved to 960 x 540, then shrunk by 0.5625 and truncated to 540 x 303.
    float shrink = std::min(1.0f, 540.0f / std::max(w, h));
    platform::RgbImage image;
    image.width = std::max(16, static_cast<int>(w * shrink));
    image.height = std::max(16, static_cast<int>(h * shrink));
    image.pixels.assign(static_cast<std::size_t>(image.width * image.height * 3), 0);
    Canvas canvas{image};
    std::uint32_t hash = hashOf(need.path);
    // Three bytes of the hash tint the paper slightly; at most 225 + 29 = 254, which still fits in
    // a byte.
    Rgb paper{static_cast<std::uint8_t>(225 + hash % 30), static_cast<std::uint8_t>(225 + (hash >> 8) % 30),
              static_cast<std::uint8_t>(225 + (hash >> 16) % 30)};
    const Rgb ink{60, 60, 60}, light{255, 255, 255}, shade{120, 120, 120};
    int W = image.width, H = image.height;
    canvas.fill(0, 0, W, H, paper);
    int edge = std::max(2, std::min(W, H) / 40);
    // The dark bars are drawn last and so own the shared corners, which makes the button look
    // raised.
    if (need.button) {
        canvas.fill(0, 0, W, edge, light);
        canvas.fill(0, 0, edge, H, light);
        canvas.fill(0, H - edge, W, H, shade);
        canvas.fill(W - edge, 0, W, H, shade);
    } else {
        for (int e = 0; e < edge / 2 + 1; ++e) {
            canvas.fill(e, e, W - e, e + 1, shade);
            canvas.fill(e, H - e - 1, W - e, H - e, shade);
            canvas.fill(e, e, e + 1, H - e, shade);
            canvas.fill(W - e - 1, e, W - e, H - e, shade);
        }
    }
    std::string label = std::filesystem::path(need.path).stem().string();
    int roomW = std::max(6, W - 4 * edge), roomH = std::max(7, H - 4 * edge);
    // n letters take 6n - 1 pixels at scale 1, since the last needs no gap. In a room of 52 a
    // longer label keeps (52 + 1) / 6 = 8 letters, 47 pixels wide. The floor of 6 above leaves
    // space for one.
    if (static_cast<int>(label.size()) * 6 - 1 > roomW) label.resize(static_cast<std::size_t>((roomW + 1) / 6));
    // An empty label would give -1; the floor of 1 keeps the division in `fitting` valid.
    int textWidth = std::max(1, static_cast<int>(label.size()) * 6 - 1);
    // The largest whole scale up to `most` at which the label fits inside the frame.
    auto fitting = [&](int most) { return std::max(1, std::min({most, roomW / textWidth, roomH / 7})); };
    if (need.covered) {
        // Small in a corner: the object's own text goes over the middle.
        int scale = fitting(std::max(1, std::min(H / 40, 2)));
        canvas.text(label, W - edge * 2 - textWidth * scale, H - edge * 2 - 7 * scale, scale, shade);
    } else if ((W >= 400 || H >= 400) && !need.mixedShapes) {
        int scale = fitting(std::max(1, std::min(W / 3 / textWidth, H / 30)));
        canvas.text(label, edge * 2, edge * 2, scale, ink);
    } else {
        int scale = fitting(std::max(1, H / 3 / 7));
        canvas.text(label, (W - textWidth * scale) / 2, (H - 7 * scale) / 2, scale, ink);
    }
    return image;
}

std::vector<std::uint8_t> placeholderSound(const AssetNeed& need) {
    constexpr float tau = 2 * std::numbers::pi_v<float>;
    std::vector<float> samples;
    if (need.kind == AssetNeed::Kind::Music) {
        // Whole cycles of every tone in 4 s, so the loop has no click.
        constexpr int seconds = 4;
        samples.resize(static_cast<std::size_t>(kRate * seconds));
        for (std::size_t i = 0; i < samples.size(); ++i) {
            float t = static_cast<float>(i) / kRate;
            float swell = 0.6f + 0.4f * std::sin(tau * 0.25f * t);
            // Three tones at 0.05 each stay within 0.15 in sum. In 4 s they run 880, 1,100 and
            // 1,320 cycles and the swell runs one, so the end leads on to the start.
            samples[i] = 0.05f * swell * (std::sin(tau * 220 * t) + std::sin(tau * 275 * t) + std::sin(tau * 330 * t));
        }
        return wav(samples);
    }
    // Goes up in semitones from 440 Hz over 24 steps: index 7 gives about 659 Hz, and 31 gives the
    // same, as 31 % 24 = 7.
    float pitch = 440.0f * std::pow(2.0f, static_cast<float>(pitchIndex(need.path) % 24) / 12.0f);
    samples.resize(static_cast<std::size_t>(kRate * 0.15));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        float t = static_cast<float>(i) / kRate;
        // Rises over the first 5 ms, then decays to about 7 percent by the end at 0.15 s.
        float envelope = std::min(1.0f, t / 0.005f) * std::exp(-t * 18);
        samples[i] = 0.35f * envelope * std::sin(tau * pitch * t);
    }
    return wav(samples);
}

}  // namespace tools
