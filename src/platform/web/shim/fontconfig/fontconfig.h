#pragma once

// A browser has no fontconfig and no system fonts to ask it about. The
// desktop's font lookup builds against this stand-in on the web and finds no
// configuration, so it reports no font; the page opens the font it packs by
// its path instead.

typedef unsigned char FcChar8;
typedef unsigned int FcChar32;
typedef int FcBool;
typedef struct FcConfigStub FcConfig;
typedef struct FcPatternStub FcPattern;
typedef struct FcCharSetStub FcCharSet;
typedef enum { FcResultMatch, FcResultNoMatch } FcResult;
typedef enum { FcMatchPattern } FcMatchKind;

#define FC_FILE "file"
#define FC_INDEX "index"
#define FC_CHARSET "charset"

inline FcConfig* FcInitLoadConfigAndFonts() { return nullptr; }
inline void FcConfigDestroy(FcConfig*) {}
inline FcPattern* FcNameParse(const FcChar8*) { return nullptr; }
inline FcBool FcConfigSubstitute(FcConfig*, FcPattern*, FcMatchKind) { return 0; }
inline void FcDefaultSubstitute(FcPattern*) {}
inline FcPattern* FcFontMatch(FcConfig*, FcPattern*, FcResult* result) {
    *result = FcResultNoMatch;
    return nullptr;
}
inline void FcPatternDestroy(FcPattern*) {}
inline FcResult FcPatternGetString(const FcPattern*, const char*, int, FcChar8**) { return FcResultNoMatch; }
inline FcResult FcPatternGetCharSet(const FcPattern*, const char*, int, FcCharSet**) { return FcResultNoMatch; }
inline FcResult FcPatternGetInteger(const FcPattern*, const char*, int, int*) { return FcResultNoMatch; }
inline FcBool FcCharSetHasChar(const FcCharSet*, FcChar32) { return 0; }
