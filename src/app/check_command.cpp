/*
 * Gathers what three checks find, the library's own, the content check and the text check, into
 * one list, prints it and turns it into an exit status. The text check measures with font metrics,
 * which are loaded once for each language it asks for.
 */
#include "app/check_command.h"

#include <iostream>
#include <map>
#include <memory>

#include "app/session.h"
#include "game/content/content_check.h"
#include "game/content/text_check.h"
#include "platform/sdl/font.h"
#include "platform/sdl/picture_colours.h"
#include "platform/sdl/sdl_libraries.h"

namespace app {

std::vector<engine::SceneProblem> checkTextsWithGameFonts(const engine::SceneLibrary& library,
                                                          const std::filesystem::path& assets) {
    // Declared before the fonts, so that it outlives them.
    platform::sdl::SdlLibraries libraries(0);
    std::map<platform::Language, std::unique_ptr<platform::FontMetrics>> fonts;
    auto fontFor = [&](platform::Language language) -> const platform::FontMetrics& {
        // The first request for a language creates an empty slot and fills it below; later ones
        // get the same object, so references handed out stay valid until the function returns.
        std::unique_ptr<platform::FontMetrics>& font = fonts[language];
        if (!font) {
            if (auto file = platform::sdl::findGameFont(language)) font = std::make_unique<platform::sdl::Font>(*file);
            else font = std::make_unique<platform::EstimatedFontMetrics>();
        }
        return *font;
    };
    platform::sdl::FilePictureColours pictures(assets);
    return game::checkTexts(library, fontFor, pictures);
}

int runCheck(const Options& options) {
    engine::SceneLibrary library(scenesFolder(options));
    auto names = library.names();
    // A folder without scenes fails outright, so that a mistyped --scenes cannot pass as a clean
    // result.
    if (names.empty()) {
        std::cerr << "kelo check: there are no scene files in " << library.folder().string() << ".\n";
        return 1;
    }
    auto problems = library.checkAll();
    for (const auto& more :
         {game::checkContent(library, assetsFolder(options)), checkTextsWithGameFonts(library, assetsFolder(options))})
        problems.insert(problems.end(), more.begin(), more.end());
    for (const auto& p : problems) std::cout << p.text() << "\n";
    std::cout << names.size() << " scenes checked, " << problems.size() << " problems.\n";
    return problems.empty() ? 0 : 1;
}

}  // namespace app
