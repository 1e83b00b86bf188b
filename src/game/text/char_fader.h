#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/text.h"

namespace game {

// A mesh effect that gives one letter of its text its own opacity; the rest
// of the text is drawn as it is.
class CharFader : public engine::MeshEffect {
    KELO_COMPONENT(CharFader)

    // Takes effect from the next rebuild of the text's mesh.
    void SetCharAlpha(int charIndex, std::uint8_t alpha);
    void modifyMesh(engine::MeshBuilder& mesh) override;

private:
    // Shared by every CharFader and never shrunk, so a rebuild allocates nothing
    // once they fit the longest text.
    static std::vector<platform::TextVertex> tmpVertices;
    static platform::TextVertex tmpVerticesQuad[4];
    std::int32_t charIndex = -1;  // -1: the mesh is left alone
    std::uint8_t alpha = 0;
};

}  // namespace game
