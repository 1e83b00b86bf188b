#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/text.h"

namespace game {

// A mesh effect that draws only the first NumberOfLetters letters of its text.
class CharLimiter : public engine::MeshEffect {
    KELO_COMPONENT(CharLimiter)

    int NumberOfLetters() const { return m_NumberOfLetters; }
    // Rebuilds the mesh only when the number changes, so setting it every
    // frame to the same value costs nothing.
    void setNumberOfLetters(int letters);
    void modifyMesh(engine::MeshBuilder& mesh) override;

    std::int32_t m_NumberOfLetters = -1;  // -1: no limit

private:
    // Shared by every CharLimiter (apart from CharFader's) and never shrunk.
    static std::vector<platform::TextVertex> tmpVertices;
    static platform::TextVertex tmpVerticesQuad[4];
};

}  // namespace game
