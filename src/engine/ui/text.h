#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "platform/display.h"

namespace engine {

// UTF-8 to characters; a broken byte becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);

// The drawn mesh of a text as its effects see it: a list of vertices, four
// to a letter.
class MeshBuilder {
public:
    explicit MeshBuilder(platform::TextMesh& vertices) : vertices_(vertices) {}
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    const platform::TextVertex& vertex(int i) const { return vertices_[static_cast<std::size_t>(i)]; }
    void clear() { vertices_.clear(); }
    void addQuad(const platform::TextVertex (&quad)[4]) { vertices_.insert(vertices_.end(), quad, quad + 4); }

private:
    platform::TextMesh& vertices_;
};

// An effect on the mesh of the text on its object, run (while enabled) every
// time that mesh is rebuilt, in component order.
class MeshEffect : public Component {
public:
    virtual void modifyMesh(MeshBuilder& mesh) = 0;

protected:
    // Asks the text on this object to rebuild its mesh before it is next drawn.
    void markMeshDirty();
    void onEnable() override { markMeshDirty(); }
    void onDisable() override { markMeshDirty(); }
};

// A text: one quad of four vertices per character of the string, in order,
// spaces and newlines included (they are simply not drawn), so that effects
// can count letters by characters. The display list shares the mesh; a
// rebuild writes into a second buffer while a renderer still holds the first.
class Text : public Component {
    KELO_COMPONENT(Text)

    const std::string& text() const { return text_; }
    void setText(std::string text);
    int fontSize() const { return fontSize_; }
    void setFontSize(int size);
    Color color;
    std::string align = "center";  // "left", "center" or "right" within the object's width

    // The string split into characters (UTF-8 decoded).
    const std::u32string& characters() const { return characters_; }
    void setVerticesDirty();
    // Lays the string out and runs the mesh effects, if anything changed.
    void rebuildIfDirty(const platform::FontMetrics& metrics);
    const platform::TextMesh& mesh() const { return *mesh_; }
    int rebuildCount() const { return rebuilds_; }
    void draw(DrawContext& ctx) override;
    // The letters' area once laid out; anywhere until then.
    Extent drawnExtent() const override { return dirty_ ? Extent::everywhere() : extent_; }

protected:
    void awake() override { characters_ = decodeUtf8(text_); }
    void onEnable() override { setVerticesDirty(); }

private:
    void layout(const platform::FontMetrics& metrics);
    // A buffer that no display list still holds.
    platform::TextMesh& freeBuffer();

    std::string text_;
    std::u32string characters_;
    int fontSize_ = 40;
    std::shared_ptr<platform::TextMesh> mesh_ = std::make_shared<platform::TextMesh>();
    std::shared_ptr<platform::TextMesh> spare_ = std::make_shared<platform::TextMesh>();
    std::vector<float> lineWidths_;
    Extent extent_;
    bool dirty_ = true;
    int rebuilds_ = 0;
};

}  // namespace engine
