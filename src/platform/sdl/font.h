#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/device.h"
#include "platform/display.h"
#include "platform/log.h"

struct _TTF_Font;
struct SDL_Surface;

namespace platform::sdl {

struct FontFile {
    std::filesystem::path path;
    int index = 0;  // face within a collection (.ttc)
};

// The face that draws a language's texts in its own glyph forms, found
// through fontconfig: Noto Sans CJK JP, KR, TC or SC, and a Latin face for
// the rest; failing that a font that draws every script, then a Latin font;
// none if fontconfig finds nothing at all.
std::optional<FontFile> findGameFont(Language language);
// The name of the browser's cut of that face: "ja", "ko", "zh-Hant", "zh-Hans" or "latin".
std::string_view webFontName(Language language);

// One font file opened at the pixel sizes asked for. It measures texts for
// the engine's layout (in canvas units) and renders single glyphs.
class Font final : public FontMetrics {
public:
    // Throws std::runtime_error if the file cannot be opened.
    explicit Font(FontFile file);
    ~Font() override;
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    float advance(char32_t glyph, int fontSize) const override;
    float lineHeight(int fontSize) const override;
    // The glyph in white on transparent, one line high; null if it has no picture.
    SDL_Surface* renderGlyph(char32_t glyph, int pixelSize);

private:
    _TTF_Font* atSize(int pixelSize) const;

    FontFile file_;
    // Layout measures at this size and scales, so that advances do not depend
    // on the window's size.
    static constexpr int kMeasureSize = 100;
    mutable std::map<int, _TTF_Font*> sizes_;
};

// The game font for a language, opened; null if there is none or it cannot be opened (a
// file emptied behind fontconfig's cache), which the log is told in one
// line: the game then plays on without texts.
std::unique_ptr<Font> openGameFont(Language language, Log& log);

}  // namespace platform::sdl
