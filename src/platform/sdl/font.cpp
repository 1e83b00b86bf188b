/*
 * Finds, opens and measures the font that the game's texts are drawn in. A language picks a row of
 * the face table, findGameFont turns that row into a font file through a series of fontconfig
 * queries, and openGameFont wraps the file in a Font or logs why there is none. A Font opens its
 * file once per pixel size and keeps the handles in sizes_; measuring goes through one fixed size,
 * rendering through the size that is really drawn.
 */
#include "platform/sdl/font.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace platform::sdl {

namespace {

// The face each language is drawn in: one family, each face with its own
// glyph forms (Japanese kanji are not drawn in Chinese forms, Traditional
// Chinese punctuation sits centred). Latin texts keep the Latin face of
// WenQuanYi Micro Hei. The letter is one the face must hold to be taken.
struct Face {
    Language language;
    const char* family;
    char32_t letter;
    const char* fontconfigLang;
    const char* webName;
};
// A language without a row here falls back to kLatin in faceOf, so a new script needs its own row
// to get its own glyph forms.
constexpr Face kFaces[] = {
    {Language::Japanese, "Noto Sans CJK JP", U'あ', "ja", "ja"},
    {Language::Korean, "Noto Sans CJK KR", U'한', "ko", "ko"},
    {Language::ChineseTraditional, "Noto Sans CJK TC", U'繁', "zh-tw", "zh-Hant"},
    {Language::ChineseSimplified, "Noto Sans CJK SC", U'简', "zh-cn", "zh-Hans"},
    {Language::Chinese, "Noto Sans CJK SC", U'简', "zh-cn", "zh-Hans"},
};
constexpr Face kLatin = {Language::English, "WenQuanYi Micro Hei", U'A', "en", "latin"};

const Face& faceOf(Language language) {
    for (const Face& f : kFaces)
        if (f.language == language) return f;
    return kLatin;
}

// The best match of a fontconfig pattern ("Family:lang=ja"), if it has every letter asked for.
std::optional<FontFile> match(FcConfig* config, const std::string& name, std::u32string_view letters) {
    // The parsed pattern and the match found further down are both owned here, and each is
    // destroyed on the paths that follow its creation.
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str()));
    if (!pattern) return std::nullopt;
    // Both substitutions have to run before FcFontMatch, which expects a pattern already completed
    // by the configuration's rules and defaults.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // Fontconfig answers with the nearest font even when the named family is not installed, so a
    // result alone proves little; the letters checked below decide.
    FcPattern* found = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!found) return std::nullopt;
    std::optional<FontFile> out;
    FcChar8* file = nullptr;
    FcCharSet* chars = nullptr;
    int index = 0;
    if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetCharSet(found, FC_CHARSET, 0, &chars) == FcResultMatch) {
        bool covers =
            std::all_of(letters.begin(), letters.end(), [&](char32_t c) { return FcCharSetHasChar(chars, c); });
        FcPatternGetInteger(found, FC_INDEX, 0, &index);
        // The file string belongs to the found pattern, so it is copied into the path before that
        // pattern is destroyed.
        if (covers) out = FontFile{reinterpret_cast<const char*>(file), index};
    }
    FcPatternDestroy(found);
    return out;
}

}  // namespace

// Each query runs only if the ones before it gave nothing. The configuration is loaded for this
// call and released at its end; the result holds its own copy of the path and outlives it.
std::optional<FontFile> findGameFont(Language language) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return std::nullopt;
    const Face& face = faceOf(language);
    // For a Latin language both letters are 'A', which merely tests the same letter twice.
    const std::u32string letters = {U'A', face.letter};
    // Without the family: a font that draws every script, then any that draws this one, then Latin alone.
    std::optional<FontFile> out = match(config, face.family, letters);
    if (!out) out = match(config, "WenQuanYi Micro Hei", U"Aあ한繁");
    if (!out) out = match(config, std::string("sans-serif:lang=") + face.fontconfigLang, letters);
    if (!out) out = match(config, "DejaVu Sans", U"A");
    FcConfigDestroy(config);
    return out;
}

std::string_view webFontName(Language language) { return faceOf(language).webName; }

// Opening the measuring size at once proves the file usable, and advance and lineHeight rely on
// that handle being there. If this throws, the destructor does not run, but sizes_ then holds just
// a null entry, so no handle is lost.
Font::Font(FontFile file) : file_(std::move(file)) {
    if (!atSize(kMeasureSize))
        throw std::runtime_error("The font " + file_.path.string() + " cannot be opened: " + TTF_GetError());
}

// Both ways of failing end as a null pointer and one log line, so a caller has a single case to
// handle.
std::unique_ptr<Font> openGameFont(Language language, Log& log) {
    std::optional<FontFile> file = findGameFont(language);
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

// Sizes that failed to open are null entries and are skipped. The handles have to be closed while
// SDL_ttf is still initialised.
Font::~Font() {
    for (auto& [size, font] : sizes_)
        if (font) TTF_CloseFont(font);
}

TTF_Font* Font::atSize(int pixelSize) const {
    // A size that cannot be opened stays in the map as null, so it is not tried again for every
    // glyph. The map is mutable because the const measuring methods come through here too.
    auto [it, added] = sizes_.try_emplace(pixelSize, nullptr);
    if (added) it->second = TTF_OpenFontIndex(file_.path.c_str(), pixelSize, file_.index);
    return it->second;
}

float Font::advance(char32_t glyph, int fontSize) const {
    int advance = 0;
    if (TTF_GlyphMetrics32(atSize(kMeasureSize), static_cast<Uint32>(glyph), nullptr, nullptr, nullptr, nullptr,
                           &advance) != 0)
        return 0;
    // An advance of 60 at the measuring size of 100 becomes 60 * 40 / 100 = 24 for font size 40. A
    // glyph that cannot be measured takes no width.
    return static_cast<float>(advance) * static_cast<float>(fontSize) / kMeasureSize;
}

float Font::lineHeight(int fontSize) const {
    return static_cast<float>(TTF_FontLineSkip(atSize(kMeasureSize))) * static_cast<float>(fontSize) / kMeasureSize;
}

// The surface passes to the caller, who frees it. White lets the vertex colours of the text give
// each letter its tint.
SDL_Surface* Font::renderGlyph(char32_t glyph, int pixelSize) {
    TTF_Font* font = atSize(pixelSize);
    if (!font) return nullptr;
    return TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(glyph), SDL_Color{255, 255, 255, 255});
}

}  // namespace platform::sdl
