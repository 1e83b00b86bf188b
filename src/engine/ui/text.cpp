/*
 * Turns a UTF-8 string into a mesh of letter quads, and does so lazily. Setters and effects only
 * mark the text dirty; the next draw calls rebuildIfDirty, which lays the characters out, lets the
 * object's enabled effects alter the mesh and measures the area the result covers. The display
 * list shares the mesh, so a rebuild first picks a buffer that no one else holds.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/game_object.h"
#include "engine/registry.h"

namespace engine {

KELO_REGISTER(Text) {
    // Registered by member, so a value set this way does not pass through setText; awake() decodes
    // the characters for it.
    type.field("text", &Self::text_);
    type.field("fontSize", &Self::fontSize_);
    KELO_FIELD(color);
    KELO_FIELD(align);
}

// A bad lead byte, a bad continuation byte or a sequence cut short by the end gives one U+FFFD and
// moves on by a single byte, so a text ending in E2 82 ends in two of them.
std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        int length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 0;
        char32_t c = length == 1 ? byte : length == 2 ? byte & 0x1F : length == 3 ? byte & 0x0F : byte & 0x07;
        bool ok = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; ok && k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            ok = (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        out.push_back(ok ? c : U'\uFFFD');
        i += ok ? static_cast<std::size_t>(length) : 1;
    }
    return out;
}

void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    characters_ = decodeUtf8(text_);
    setVerticesDirty();
}

void Text::setFontSize(int size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    setVerticesDirty();
}

// Until it is laid out again the text may reach anywhere, so its object
// must not be passed over as lying off the canvas.
void Text::setVerticesDirty() {
    if (dirty_) return;
    dirty_ = true;
    gameObject().drawnExtentChanged();
}

platform::TextMesh& Text::freeBuffer() {
    // When mesh_ is still shared the spare takes its place, and if that is shared too, a new
    // buffer does. The old letters in it do not matter, as layout() clears it.
    if (mesh_.use_count() > 1) {
        std::swap(mesh_, spare_);
        if (mesh_.use_count() > 1) mesh_ = std::make_shared<platform::TextMesh>();
    }
    return *mesh_;
}

void Text::rebuildIfDirty(const platform::FontMetrics& metrics) {
    if (!dirty_) return;
    // Cleared before the effects run, so an effect that marks the mesh dirty meanwhile gets
    // another rebuild at the next draw.
    dirty_ = false;
    layout(metrics);
    MeshBuilder builder(*mesh_);
    for (auto& c : gameObject().components())
        if (auto* effect = dynamic_cast<MeshEffect*>(c.get()); effect && effect->isActiveAndEnabled())
            effect->modifyMesh(builder);
    extent_ = {};
    for (const platform::TextVertex& v : *mesh_) extent_.add({v.x, v.y, v.x, v.y});
    gameObject().drawnExtentChanged();
    ++rebuilds_;
}

// Lines centred on the object vertically, each aligned within its width;
// coordinates are relative to the object's position.
void Text::layout(const platform::FontMetrics& metrics) {
    platform::TextMesh& mesh = freeBuffer();
    mesh.clear();
    float lineHeight = metrics.lineHeight(fontSize_);
    std::vector<float>& widths = lineWidths_;
    widths.assign(1, 0.0f);
    for (char32_t c : characters_) {
        if (c == U'\n') widths.push_back(0);
        else widths.back() += metrics.advance(c, fontSize_);
    }
    float boxWidth = gameObject().size().x;
    auto lineStart = [&](float width) {
        if (align == "left") return -boxWidth / 2;
        if (align == "right") return boxWidth / 2 - width;
        return -width / 2;
    };
    auto toByte = [](float f) { return static_cast<std::uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f); };
    std::uint8_t r = toByte(color.r), g = toByte(color.g), b = toByte(color.b), a = toByte(color.a);
    std::size_t line = 0;
    // Half the block lies above the centre: three lines of height 50 have their tops at 75, 25 and
    // -25.
    float top = lineHeight * static_cast<float>(widths.size()) / 2;
    float x = lineStart(widths[0]);
    for (char32_t c : characters_) {
        // A newline gets a quad of no width, which keeps character n at vertices 4n to 4n + 3
        // until effects run.
        float w = c == U'\n' ? 0 : metrics.advance(c, fontSize_);
        float bottom = top - lineHeight;
        mesh.push_back({x, top, r, g, b, a, c});
        mesh.push_back({x + w, top, r, g, b, a, c});
        mesh.push_back({x + w, bottom, r, g, b, a, c});
        mesh.push_back({x, bottom, r, g, b, a, c});
        x += w;
        if (c == U'\n') {
            ++line;
            top -= lineHeight;
            x = lineStart(widths[line]);
        }
    }
}

void MeshEffect::markMeshDirty() {
    if (Text* text = gameObject().getComponent<Text>()) text->setVerticesDirty();
}

}  // namespace engine
