#include "platform/sdl/font.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <stdexcept>
#include <string>

namespace platform::sdl {

namespace {

// A letter of each script the texts use.
constexpr FcChar32 kNeeded[] = {U'A', U'あ', U'한', U'繁'};

// The best match of a fontconfig pattern ("Family:lang=ja"), if it has the letters asked for.
std::optional<FontFile> match(FcConfig* config, const char* name, bool needAllScripts) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
    if (!pattern) return std::nullopt;
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!found) return std::nullopt;
    std::optional<FontFile> out;
    FcChar8* file = nullptr;
    FcCharSet* chars = nullptr;
    int index = 0;
    if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetCharSet(found, FC_CHARSET, 0, &chars) == FcResultMatch) {
        bool covers = true;
        for (FcChar32 c : kNeeded)
            if (needAllScripts || c == U'A') covers = covers && FcCharSetHasChar(chars, c);
        FcPatternGetInteger(found, FC_INDEX, 0, &index);
        if (covers) out = FontFile{reinterpret_cast<const char*>(file), index};
    }
    FcPatternDestroy(found);
    return out;
}

}  // namespace

std::optional<FontFile> findGameFont() {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return std::nullopt;
    std::optional<FontFile> out = match(config, "WenQuanYi Micro Hei", true);
    if (!out) out = match(config, "sans-serif:lang=ja", true);
    if (!out) out = match(config, "DejaVu Sans", false);
    FcConfigDestroy(config);
    return out;
}

Font::Font(FontFile file) : file_(std::move(file)) {
    if (!atSize(kMeasureSize))
        throw std::runtime_error("The font " + file_.path.string() + " cannot be opened: " + TTF_GetError());
}

std::unique_ptr<Font> openGameFont(Log& log) {
    std::optional<FontFile> file = findGameFont();
    if (!file) {
        log.error("No font was found through fontconfig, so texts are not drawn.");
        return nullptr;
    }
    try {
        return std::make_unique<Font>(*file);
    } catch (const std::runtime_error& e) {
        log.error(std::string(e.what()) + "; texts are not drawn.");
        return nullptr;
    }
}

Font::~Font() {
    for (auto& [size, font] : sizes_)
        if (font) TTF_CloseFont(font);
}

TTF_Font* Font::atSize(int pixelSize) const {
    auto [it, added] = sizes_.try_emplace(pixelSize, nullptr);
    if (added) it->second = TTF_OpenFontIndex(file_.path.c_str(), pixelSize, file_.index);
    return it->second;
}

float Font::advance(char32_t glyph, int fontSize) const {
    int advance = 0;
    if (TTF_GlyphMetrics32(atSize(kMeasureSize), static_cast<Uint32>(glyph), nullptr, nullptr, nullptr, nullptr,
                           &advance) != 0)
        return 0;
    return static_cast<float>(advance) * static_cast<float>(fontSize) / kMeasureSize;
}

float Font::lineHeight(int fontSize) const {
    return static_cast<float>(TTF_FontLineSkip(atSize(kMeasureSize))) * static_cast<float>(fontSize) / kMeasureSize;
}

SDL_Surface* Font::renderGlyph(char32_t glyph, int pixelSize) {
    TTF_Font* font = atSize(pixelSize);
    if (!font) return nullptr;
    return TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(glyph), SDL_Color{255, 255, 255, 255});
}

}  // namespace platform::sdl
