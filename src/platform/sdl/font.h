#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "platform/display.h"
#include "platform/log.h"

struct _TTF_Font;
struct SDL_Surface;

namespace platform::sdl {

struct FontFile {
    std::filesystem::path path;
    int index = 0;  // face within a collection (.ttc)
};

// The font that draws every language the game shows (Latin, kana, Hangul,
// Traditional Chinese), found through fontconfig; a Latin font if no such
// font is installed; none if fontconfig finds nothing at all.
std::optional<FontFile> findGameFont();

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

// The game font, opened; null if there is none or it cannot be opened (a
// file emptied behind fontconfig's cache), which the log is told in one
// line: the game then plays on without texts.
std::unique_ptr<Font> openGameFont(Log& log);

}  // namespace platform::sdl
