/*
 * Rebuilds a text mesh quad by quad, giving the four vertices of one letter their own alpha.
 */
#include "game/text/char_fader.h"

#include "engine/registry.h"

namespace game {

std::vector<platform::TextVertex> CharFader::tmpVertices;
platform::TextVertex CharFader::tmpVerticesQuad[4];

KELO_REGISTER(CharFader) { KELO_FIELD(charIndex); }

void CharFader::SetCharAlpha(int index, std::uint8_t value) {
    charIndex = index;
    alpha = value;
    markMeshDirty();
}

void CharFader::modifyMesh(engine::MeshBuilder& mesh) {
    if (!isActiveAndEnabled() || charIndex == -1) return;
    int n = mesh.vertexCount();
    if (n == 0) {
        mesh.clear();
        return;
    }
    auto count = static_cast<std::size_t>(n);
    if (tmpVertices.size() < count) tmpVertices.resize(count);
    for (int i = 0; i < n; ++i) tmpVertices[static_cast<std::size_t>(i)] = mesh.vertex(i);
    // The vertices are copied out first, because the quads go back into the same builder.
    mesh.clear();
    // Vertices after the last whole quad are dropped.
    for (int i = 0; i < n; ++i) {
        platform::TextVertex& v = tmpVerticesQuad[i % 4];
        v = tmpVertices[static_cast<std::size_t>(i)];
        // Four vertices make a letter, so with charIndex 2 the vertices 8 to 11 get the alpha.
        if (i / 4 == charIndex) v.a = alpha;
        if (i % 4 == 3) mesh.addQuad(tmpVerticesQuad);
    }
}

}  // namespace game
