#include "game/content/text_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/content/built_scenes.h"
#include "game/text/text_source.h"

namespace game {

namespace {

using engine::GameObject;
using engine::SceneProblem;
using platform::Language;

constexpr float kHalfWidth = 540, kHalfHeight = 960;
constexpr float kLeastContrast = 4.5f;
// Layout sums float advances: a line may come out this much over an exact fit.
constexpr float kSlack = 0.01f;

struct LanguageCode {
    Language language;
    const char* code;
};
constexpr LanguageCode kLanguages[] = {{Language::English, "en"},
                                       {Language::Japanese, "ja"},
                                       {Language::Korean, "ko"},
                                       {Language::ChineseTraditional, "zh-Hant"},
                                       {Language::ChineseSimplified, "zh-Hans"}};

// A rectangle on the canvas, y up.
struct Rect {
    float left = 0, bottom = 0, right = 0, top = 0;
    static Rect around(float x, float y, float width, float height) {
        return {x - width / 2, y - height / 2, x + width / 2, y + height / 2};
    }
    bool overlaps(const Rect& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
    bool contains(float x, float y) const { return x >= left && x <= right && y >= bottom && y <= top; }
};
Rect join(const Rect& a, const Rect& b) {
    return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right), std::max(a.top, b.top)};
}

// An object as it is drawn when the window it belongs to is shown. A window
// is the outermost object that the scene puts off the canvas (a hidden
// window, one view of a strip): it is shown at its parent's place, and the
// windows that rest at one place (a window and the dialog it opens) are
// shown together.
struct Placed {
    GameObject* object;
    std::optional<engine::Vec3> window;  // where its window rests; none on the canvas
    float x, y;
    bool shown;  // it and all above it active as the scene starts
};

struct Above {
    std::optional<engine::Vec3> window;
    engine::Vec3 at, shift;
    bool shown = true;
};

void place(GameObject& o, Above above, std::vector<Placed>& out) {
    above.at = above.at + o.localPosition();
    if (!above.window && (std::fabs(above.at.x) > kHalfWidth || std::fabs(above.at.y) > kHalfHeight)) {
        above.window = above.at;
        above.shift = o.localPosition() * -1.0f;
    }
    above.shown = above.shown && o.activeSelf();
    out.push_back({&o, above.window, above.at.x + above.shift.x, above.at.y + above.shift.y, above.shown});
    for (auto& child : o.children()) place(*child, above, out);
}

// What fills the whole canvas (a window, a cover) is a screen of its own,
// shown and hidden as a whole: what it draws over the screens before it is by design.
bool fillsTheCanvas(const GameObject& o) { return o.size().x >= 2 * kHalfWidth && o.size().y >= 2 * kHalfHeight; }

bool isAbove(const GameObject* upper, const GameObject* o) {
    for (const GameObject* p = o; p; p = p->parent())
        if (p == upper) return true;
    return false;
}

std::string format(const char* pattern, double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, pattern, value);
    return buffer;
}
std::string units(float value) { return format("%.0f", value); }

float luminance(const platform::Rgba& c) {
    auto linear = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}
platform::Rgba over(const platform::Rgba& top, const platform::Rgba& below) {
    auto mix = [&](float a, float b) { return a * top.a + b * (1 - top.a); };
    return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), 1};
}
std::string hex(const platform::Rgba& c) {
    auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
    return buffer;
}

// One laid-out line: its characters' box on the canvas and its words.
struct Line {
    Rect box;
    std::string words;
};

class SceneTexts {
public:
    SceneTexts(std::string file, const SceneObjects& roots, const FontsByLanguage& fonts,
               platform::PictureColours& pictures, std::vector<SceneProblem>& problems)
        : file_(std::move(file)), fonts_(fonts), pictures_(pictures), problems_(problems) {
        for (auto& root : roots) place(*root, {}, placed_);
        for (const Placed& p : placed_)
            if (auto* text = p.object->getComponent<engine::Text>()) scene_[text] = {text->text(), text->fontSize()};
    }

    void check() {
        for (const LanguageCode& l : kLanguages) {
            gatherVersions(l.language);
            for (std::size_t i = 0; i < placed_.size(); ++i)
                if (auto* text = placed_[i].object->getComponent<engine::Text>())
                    for (const TextVersion& v : versionsOf(*text)) checkVersion(i, *text, l, v);
        }
        for (std::size_t i = 0; i < placed_.size(); ++i)
            if (auto* text = placed_[i].object->getComponent<engine::Text>()) checkContrast(i, *text);
    }

private:
    struct SceneText {
        std::string words;
        int fontSize;
    };

    // What every text source of the scene shows in a language, by the text it goes on.
    void gatherVersions(Language language) {
        versions_.clear();
        for (const Placed& p : placed_)
            for (auto& c : p.object->components())
                if (auto* source = dynamic_cast<const TextSource*>(c.get()))
                    for (TextVersion& v : source->versionsIn(language)) versions_[v.target].push_back(std::move(v));
    }

    // A text's versions in the language gathered last, each with its font size; the scene's own if it has none.
    std::vector<TextVersion> versionsOf(const engine::Text& text) const {
        const SceneText& scene = scene_.at(&text);
        auto found = versions_.find(&text);
        if (found == versions_.end()) return {{&text, "", scene.words, scene.fontSize}};
        std::vector<TextVersion> out = found->second;
        for (TextVersion& v : out)
            if (v.fontSize == 0) v.fontSize = scene.fontSize;
        return out;
    }

    // The lines of a text in a version, laid out by the engine with the language's font.
    std::vector<Line> lay(const Placed& p, engine::Text& text, const std::string& words, int fontSize,
                          Language language) {
        std::vector<Line> lines;
        for (std::size_t start = 0;;) {
            std::size_t end = words.find('\n', start);
            lines.push_back({{}, words.substr(start, end == std::string::npos ? std::string::npos : end - start)});
            if (end == std::string::npos) break;
            start = end + 1;
        }
        text.setText({});  // the scene's texts are not awake, so their characters are set here
        text.setText(words);
        text.setFontSize(fontSize);
        text.rebuildIfDirty(fonts_(language));
        const platform::TextMesh& mesh = text.mesh();
        std::vector<bool> started(lines.size());
        std::size_t n = 0;
        for (std::size_t q = 0; q + 3 < mesh.size() && n < lines.size(); q += 4) {
            const platform::TextVertex& topLeft = mesh[q];
            const platform::TextVertex& bottomRight = mesh[q + 2];
            if (topLeft.glyph == U'\n') {
                ++n;
                continue;
            }
            Rect glyph{p.x + topLeft.x, p.y + bottomRight.y, p.x + bottomRight.x, p.y + topLeft.y};
            Rect& box = lines[n].box;
            box = started[n] ? join(box, glyph) : glyph;
            started[n] = true;
        }
        return lines;
    }

    // The area of a text's lines, if it has any words.
    static std::optional<Rect> extentOf(const std::vector<Line>& lines) {
        std::optional<Rect> out;
        for (const Line& line : lines)
            if (!line.words.empty()) out = out ? join(*out, line.box) : line.box;
        return out;
    }

    void checkVersion(std::size_t index, engine::Text& text, const LanguageCode& l, const TextVersion& v) {
        const Placed& p = placed_[index];
        std::string where = p.object->path() + (v.name.empty() ? "" : " (" + v.name + ")");
        std::string in = std::string("in ") + l.code + ": ";
        engine::Vec2 size = p.object->size();
        std::vector<Line> lines = lay(p, text, v.text, v.fontSize, l.language);
        for (std::size_t n = 0; n < lines.size(); ++n) {
            const Line& line = lines[n];
            if (line.words.empty()) continue;
            std::string named = "line " + std::to_string(n + 1) + " \"" + line.words + "\"";
            float width = line.box.right - line.box.left;
            if (size.x > 0 && width > size.x + kSlack)
                problem(where,
                        in + named + " is " + units(width) + " wide, wider than its box (" + units(size.x) + ")");
            if (line.box.left < -kHalfWidth - kSlack || line.box.right > kHalfWidth + kSlack)
                problem(where, in + named + " runs off the canvas (from x " + units(line.box.left) + " to " +
                                   units(line.box.right) + ")");
        }
        float height = fonts_(l.language).lineHeight(v.fontSize) * static_cast<float>(lines.size());
        if (size.y > 0 && height > size.y + kSlack)
            problem(where, in + std::to_string(lines.size()) + " lines take " + units(height) +
                               " of height, more than its box holds (" + units(size.y) + ")");
        if (p.shown) checkCovered(index, lines, where, in, l.language);
    }

    // What a later object draws, if it draws anything as the scene starts.
    std::optional<Rect> drawnArea(const Placed& p, Language language) {
        engine::Vec2 size = p.object->size();
        Rect box = Rect::around(p.x, p.y, size.x, size.y);
        auto* image = p.object->getComponent<engine::Image>();
        if ((image && image->enabled() && image->color().a > 0) || p.object->getComponent<engine::Slider>()) return box;
        auto* text = p.object->getComponent<engine::Text>();
        if (!text) return std::nullopt;
        TextVersion v = versionsOf(*text).front();
        return extentOf(lay(p, *text, v.text, v.fontSize, language));
    }

    void checkCovered(std::size_t index, const std::vector<Line>& lines, const std::string& where,
                      const std::string& in, Language language) {
        const Placed& p = placed_[index];
        const GameObject* otherScreen = nullptr;
        for (std::size_t j = index + 1; j < placed_.size(); ++j) {
            const Placed& q = placed_[j];
            if (otherScreen && isAbove(otherScreen, q.object)) continue;
            if (!q.shown || q.window != p.window) continue;
            if (fillsTheCanvas(*q.object) && !isAbove(q.object, p.object)) {
                otherScreen = q.object;
                continue;
            }
            std::optional<Rect> area = drawnArea(q, language);
            if (!area) continue;
            for (std::size_t n = 0; n < lines.size(); ++n)
                if (!lines[n].words.empty() && lines[n].box.overlaps(*area)) {
                    problem(where, in + "line " + std::to_string(n + 1) + " is covered by " + q.object->path());
                    break;
                }
        }
    }

    // The text's colour against the pictures drawn before it in its window,
    // under the middle of its lines, laid over one another (over black).
    void checkContrast(std::size_t index, engine::Text& text) {
        const Placed& p = placed_[index];
        const SceneText& scene = scene_.at(&text);
        std::optional<Rect> area = extentOf(lay(p, text, scene.words, scene.fontSize, Language::English));
        if (!area) return;
        float cx = (area->left + area->right) / 2, cy = (area->bottom + area->top) / 2;
        platform::Rgba behind{0, 0, 0, 1};
        for (std::size_t j = 0; j <= index; ++j) {
            const Placed& q = placed_[j];
            auto* image = q.object->getComponent<engine::Image>();
            bool withIt = q.shown || isAbove(q.object, p.object);
            if (!withIt || q.window != p.window || !image || !image->enabled()) continue;
            engine::Vec2 size = q.object->size();
            Rect box = Rect::around(q.x, q.y, size.x, size.y);
            if (!box.contains(cx, cy)) continue;
            engine::Color tint = image->color();
            platform::Rgba colour{tint.r, tint.g, tint.b, tint.a};
            if (!image->picture().empty()) {
                auto across = [&](float x) { return (std::clamp(x, box.left, box.right) - box.left) / size.x; };
                auto down = [&](float y) { return (box.top - std::clamp(y, box.bottom, box.top)) / size.y; };
                auto mean = pictures_.meanColour(image->picture().str(), across(area->left), down(area->top),
                                                 across(area->right), down(area->bottom));
                if (!mean) continue;  // the asset check reports a missing picture
                colour = {mean->r * tint.r, mean->g * tint.g, mean->b * tint.b, mean->a * tint.a};
            }
            behind = over(colour, behind);
        }
        platform::Rgba ink = over({text.color.r, text.color.g, text.color.b, text.color.a}, behind);
        float a = luminance(ink) + 0.05f, b = luminance(behind) + 0.05f;
        float contrast = std::max(a, b) / std::min(a, b);
        if (contrast < kLeastContrast)
            problem(p.object->path(), "its colour " + hex(ink) + " against " + hex(behind) +
                                          " behind it has a contrast of " + format("%.1f", contrast) +
                                          ":1, below 4.5:1");
    }

    void problem(const std::string& place, const std::string& message) { problems_.push_back({file_, place, message}); }

    std::string file_;
    const FontsByLanguage& fonts_;
    platform::PictureColours& pictures_;
    std::vector<SceneProblem>& problems_;
    std::vector<Placed> placed_;
    std::map<const engine::Text*, SceneText> scene_;
    std::map<const engine::Text*, std::vector<TextVersion>> versions_;
};

}  // namespace

std::vector<SceneProblem> checkTexts(const engine::SceneLibrary& library, const FontsByLanguage& fonts,
                                     platform::PictureColours& pictures) {
    std::vector<SceneProblem> problems;
    forEachBuiltScene(library, [&](const std::string& file, const SceneObjects& roots) {
        SceneTexts(file, roots, fonts, pictures, problems).check();
    });
    return problems;
}

}  // namespace game
