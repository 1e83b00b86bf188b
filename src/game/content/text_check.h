#pragma once

#include <functional>
#include <vector>

#include "engine/scene_file.h"
#include "platform/device.h"
#include "platform/display.h"
#include "platform/picture_colours.h"

namespace game {

// The font each language's texts are drawn in.
using FontsByLanguage = std::function<const platform::FontMetrics&(platform::Language)>;

// Lays out every text of every scene, in each version its text sources give
// it (the localised texts, every hint), in English, Japanese, Korean and
// Traditional and Simplified Chinese with that language's font, each where it
// is drawn when its window is shown, and reports a line wider than its box
// or running off the canvas, lines taller together than their box, a text
// that something drawn after it in the same window covers, and a text whose
// contrast with what lies behind it is below 4.5:1.
std::vector<engine::SceneProblem> checkTexts(const engine::SceneLibrary& library, const FontsByLanguage& fonts,
                                             platform::PictureColours& pictures);

}  // namespace game
