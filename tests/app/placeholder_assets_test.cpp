#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include "placeholder_assets.h"
#include "platform/png.h"
#include "platform/sdl/sdl_libraries.h"

namespace {

using tools::AssetNeed;

// The count of 8 is four pictures and four sounds: button.png is used twice but counts once, and
// the empty entry in the forms list counts for nothing.
TEST(PlaceholderAssetsTest, EveryPictureAndSoundOfASceneIsFoundOnce) {
    auto scene = nlohmann::json::parse(R"({"objects": [
        {"name": "Play", "size": [600, 150], "components": [
            {"type": "Image", "picture": "pictures/button.png"}, {"type": "Button", "onClick": []}], "children": [
            {"name": "Label", "components": [{"type": "Text", "text": "Play"}]}]},
        {"name": "Quit", "size": [600, 150], "components": [
            {"type": "Image", "picture": "pictures/quit.png"}, {"type": "Button", "onClick": []}], "children": [
            {"name": "Label", "components": [{"type": "Text", "text": "Quit"}]}]},
        {"name": "Back", "size": [1080, 1920], "components": [{"type": "Image", "picture": "pictures/back.png"}],
         "children": [{"name": "Inner", "size": [100, 100], "components": [
             {"type": "Image", "picture": "pictures/button.png"}, {"type": "ItemIconKelo", "forms": ["items/a.PNG", ""]}]}]},
        {"name": "Audio", "components": [
            {"type": "keloAudioManager", "clip": ["sounds/se00.wav", "sounds/se01.wav"]},
            {"type": "MusicPlayer", "clip": "sounds/room.ogg"},
            {"type": "Se_goKelo", "sound": "sounds/extra.ogg"}]}]})");
    tools::AssetList list;
    tools::collectAssets(scene, list);
    const auto& needs = list.needs();
    ASSERT_EQ(needs.size(), 8u);
    EXPECT_TRUE(needs.at("pictures/quit.png").covered);     // its label sits over it
    EXPECT_FALSE(needs.at("pictures/button.png").covered);  // shown bare once
    // One use on a button is enough: Play has a Button component, Inner has none.
    EXPECT_TRUE(needs.at("pictures/button.png").button);
    EXPECT_EQ(needs.at("pictures/button.png").width, 600);     // the larger of its two uses
    EXPECT_TRUE(needs.at("pictures/button.png").mixedShapes);  // wide there, square here
    EXPECT_FALSE(needs.at("pictures/back.png").button);
    EXPECT_EQ(needs.at("pictures/back.png").height, 1920);
    // This path comes from a list in a component other than Image, and its extension is in
    // capitals.
    EXPECT_EQ(needs.at("items/a.PNG").kind, AssetNeed::Kind::Picture);
    EXPECT_EQ(needs.at("sounds/se01.wav").kind, AssetNeed::Kind::Effect);
    // This file and room.ogg share an extension but differ in kind, so the extension alone cannot
    // decide between effect and music.
    EXPECT_EQ(needs.at("sounds/extra.ogg").kind, AssetNeed::Kind::Effect);
    EXPECT_EQ(needs.at("sounds/room.ogg").kind, AssetNeed::Kind::Music);
}

// The third path starts inside the folder and climbs out: one step in, two steps up. Looking only
// at how a path begins would miss it.
TEST(PlaceholderAssetsTest, PathsLeavingTheAssetsFolderAreRefused) {
    for (const char* bad : {"/etc/passwd.png", "../outside.png", "pictures/../../x.wav", ""})
        EXPECT_FALSE(tools::isSafeAssetPath(bad)) << bad;
    EXPECT_TRUE(tools::isSafeAssetPath("pictures/a b.png"));
}

TEST(PlaceholderAssetsTest, MadeFilesDecodeAsPicturesAndSoundsOfTheirKind) {
    platform::sdl::SdlLibraries libraries(0);
    // The picture is made at half the size of its need, 600 by 150 becoming 300 by 75.
    auto png = platform::encodeRgbPng(
        tools::placeholderPicture({"pictures/button.png", AssetNeed::Kind::Picture, 600, 150, true}));
    // SDL reads straight from the vector's memory, so png has to live until the load is done. The
    // last argument makes the loader close the stream.
    SDL_Surface* picture = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_EQ(picture->w, 300);
    EXPECT_EQ(picture->h, 75);
    SDL_FreeSurface(picture);

    // Gives the length in seconds, counting two bytes a sample on one channel: 44100 bytes at
    // 44100 Hz are 0.5 seconds. Bytes that do not load give -1, which passes an upper bound, so
    // each sound also needs a lower one.
    auto lengthOf = [](const std::vector<std::uint8_t>& bytes) {
        SDL_AudioSpec spec{};
        Uint8* samples = nullptr;
        Uint32 length = 0;
        if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &spec, &samples,
                            &length))
            return -1.0;
        SDL_FreeWAV(samples);
        return static_cast<double>(length) / (spec.freq * 2);
    };
    auto se0 = tools::placeholderSound({"sounds/se00.wav", AssetNeed::Kind::Effect});
    auto se1 = tools::placeholderSound({"sounds/se01.wav", AssetNeed::Kind::Effect});
    EXPECT_LT(lengthOf(se0), 0.5);
    EXPECT_GT(lengthOf(se0), 0.05);
    EXPECT_NE(se0, se1);  // distinct beeps
    // The name ends in .ogg, yet the bytes have to load as WAV for this to hold.
    EXPECT_GE(lengthOf(tools::placeholderSound({"sounds/room.ogg", AssetNeed::Kind::Music})), 2.0);
}

}  // namespace
