// Each language is drawn in its own face, so that kanji, hanzi and hangul
// take the forms their readers expect.
#include "platform/sdl/font.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/sdl_libraries.h"

namespace {

using platform::Language;

// For each language, takes the file and face index that findGameFont picks, opens that face with
// SDL_ttf and compares the family name it reports with the expected one. The two Chinese scripts
// need separate faces, while English and Other share one.
TEST(GameFontTest, EachLanguageGetsTheFaceOfItsOwnGlyphForms) {
    platform::sdl::SdlLibraries libraries(0);
    struct Case {
        Language language;
        const char* family;
    };
    for (const Case& c :
         {Case{Language::Japanese, "Noto Sans CJK JP"}, Case{Language::Korean, "Noto Sans CJK KR"},
          Case{Language::ChineseTraditional, "Noto Sans CJK TC"}, Case{Language::ChineseSimplified, "Noto Sans CJK SC"},
          Case{Language::English, "WenQuanYi Micro Hei"}, Case{Language::Other, "WenQuanYi Micro Hei"}}) {
        SCOPED_TRACE(c.family);
        auto file = platform::sdl::findGameFont(c.language);
        ASSERT_TRUE(file) << "fontconfig found no font";
        // A font collection holds several faces in one file, so the path alone would open face 0
        // for each language.
        TTF_Font* font = TTF_OpenFontIndex(file->path.c_str(), 20, file->index);
        ASSERT_NE(font, nullptr) << TTF_GetError();
        EXPECT_EQ(std::string(TTF_FontFaceFamilyName(font)), c.family) << file->path << " #" << file->index;
        TTF_CloseFont(font);
    }
}

}  // namespace
