/*
 * Cuts a text mesh down to its first letters by copying the vertices out, clearing the builder and
 * adding back only the whole quads below the limit.
 */
#include "game/text/char_limiter.h"

#include <algorithm>

#include "engine/registry.h"

namespace game {

std::vector<platform::TextVertex> CharLimiter::tmpVertices;
platform::TextVertex CharLimiter::tmpVerticesQuad[4];

KELO_REGISTER(CharLimiter) { KELO_FIELD(m_NumberOfLetters); }

void CharLimiter::setNumberOfLetters(int letters) {
    if (letters == m_NumberOfLetters) return;
    m_NumberOfLetters = letters;
    markMeshDirty();
}

void CharLimiter::modifyMesh(engine::MeshBuilder& mesh) {
    if (!isActiveAndEnabled() || m_NumberOfLetters == -1) return;
    int n = mesh.vertexCount();
    auto count = static_cast<std::size_t>(n);
    if (tmpVertices.size() < count) tmpVertices.resize(count);
    for (int i = 0; i < n; ++i) tmpVertices[static_cast<std::size_t>(i)] = mesh.vertex(i);
    mesh.clear();
    // In 64 bits: four vertices a letter must not overflow for a very large limit.
    auto limit = static_cast<int>(std::min<std::int64_t>(std::int64_t{4} * m_NumberOfLetters, n));
    // With 3 letters allowed and 20 vertices present the limit is 12, so three quads come back; a
    // limit of 0 leaves the mesh empty.
    for (int i = 0; i < limit; ++i) {
        tmpVerticesQuad[i % 4] = tmpVertices[static_cast<std::size_t>(i)];
        if (i % 4 == 3) mesh.addQuad(tmpVerticesQuad);
    }
}

}  // namespace game
