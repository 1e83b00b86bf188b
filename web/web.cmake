# The game in a browser. scripts/web configures this with emcmake and the
# SDL, FreeType and SQLite libraries it builds from Debian's sources; the
# result is the folder page/ of the build, ready to serve: the page, its
# service worker and manifest, the program (kelo.js, kelo.wasm) and the
# game's files in parts (the scene files, the pictures and sounds of a
# desktop build, a font subset per language), all under names with their
# content's hash.
# Debian's emscripten finds its JavaScript modules through
# NODE_PATH=/usr/share/nodejs, which scripts/web sets.

set(KELO_WEB_ASSETS "${CMAKE_SOURCE_DIR}/build/assets" CACHE PATH "The pictures and sounds to pack")
set(KELO_WEB_CJK_FONT "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc" CACHE FILEPATH
    "The collection to cut the Japanese, Korean and Chinese fonts from")
set(KELO_WEB_LATIN_FONT "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc" CACHE FILEPATH
    "The font to cut the other languages' font from")
set(KELO_WEB_PYTHON "/usr/bin/python3" CACHE FILEPATH "A Python with Debian's fontTools")
# The stamps of the desktop build's sounds and of its WebP pictures.
set(web_assets_made ${KELO_WEB_ASSETS}/.sounds ${KELO_WEB_ASSETS}/../art-cache/webp-made)
if(NOT EXISTS "${KELO_WEB_ASSETS}/.sounds" OR NOT EXISTS "${KELO_WEB_ASSETS}/../art-cache/webp-made")
  message(FATAL_ERROR "There are no pictures and sounds in ${KELO_WEB_ASSETS}: build the desktop game first (scripts/build).")
endif()
if(NOT EXISTS "${KELO_WEB_CJK_FONT}")
  message(FATAL_ERROR "The font ${KELO_WEB_CJK_FONT} is missing (Debian's fonts-noto-cjk).")
endif()
if(NOT EXISTS "${KELO_WEB_LATIN_FONT}")
  message(FATAL_ERROR "The font ${KELO_WEB_LATIN_FONT} is missing (Debian's fonts-wqy-microhei).")
endif()

set(page ${CMAKE_BINARY_DIR}/page)
set(web ${CMAKE_SOURCE_DIR}/web)
set(shim ${CMAKE_SOURCE_DIR}/src/platform/web/shim)

# Installed without their shared builds, the SDL libraries name their targets -static.
foreach(lib SDL2_image SDL2_mixer SDL2_ttf)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} INTERFACE IMPORTED)
    set_target_properties(${lib}::${lib} PROPERTIES INTERFACE_LINK_LIBRARIES ${lib}::${lib}-static)
  endif()
endforeach()
# The desktop's font lookup compiles against the shim's fontconfig, which finds nothing.
add_library(PkgConfig::FONTCONFIG INTERFACE IMPORTED)

# The stand-ins for what this emscripten's C++ library and the browser lack,
# and C++ exceptions, which the engine's frame loop catches.
kelo_layer(kelo_platform_web src/platform/web/*.cpp)
target_link_libraries(kelo_platform_web PUBLIC SDL2::SDL2)
# The page puts the scenes and assets at /scenes and /assets, beside the
# program's folder "/", where the desktop's search finds them too.
target_compile_definitions(kelo_app_core PRIVATE KELO_DATA_FROM_PROGRAM="share/kelo")
add_executable(kelo_web src/app/web/web_main.cpp)
foreach(target IN LISTS KELO_LAYERS ITEMS kelo_platform_web kelo_web)
  target_include_directories(${target} SYSTEM BEFORE PRIVATE ${shim})
  target_compile_options(${target} PRIVATE -fwasm-exceptions -include ${shim}/float_charconv.h
                                           -Wno-deprecated-experimental-coroutine)
endforeach()

# -lSDL2 would switch emscripten to its own SDL port, which it downloads; the
# libraries come by path from their CMake packages instead, and the browser's
# side of the game (web/browser.js) brings the helpers SDL's audio needs.
target_link_libraries(kelo_web PRIVATE kelo_platform_web ${KELO_LAYERS})
target_link_options(kelo_web PRIVATE
  -fwasm-exceptions
  --js-library ${web}/browser.js
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=kelo_sdl_helpers
  -sALLOW_MEMORY_GROWTH=1
  -sFORCE_FILESYSTEM=1
  -sENVIRONMENT=web
  -lidbfs.js
  --pre-js ${web}/pre.js)
set_property(TARGET kelo_web APPEND PROPERTY LINK_DEPENDS ${web}/pre.js ${web}/browser.js)
set_target_properties(kelo_web PROPERTIES OUTPUT_NAME kelo RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/program)

# The page's files (web/pack_page.py): the program, the scene files, the
# pictures and sounds, and each language's face (the desktop's: Noto Sans CJK
# JP, KR, TC and SC, WenQuanYi Micro Hei for the rest) cut down to the
# characters of the texts it shows, made anew when a scene changes.
file(GLOB_RECURSE web_scene_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/scenes/*.json)
set(fonts ${CMAKE_BINARY_DIR}/fonts)
set(web_font_files)
foreach(face "ja=${KELO_WEB_CJK_FONT}#Noto Sans CJK JP" "ko=${KELO_WEB_CJK_FONT}#Noto Sans CJK KR"
             "zh-Hant=${KELO_WEB_CJK_FONT}#Noto Sans CJK TC" "zh-Hans=${KELO_WEB_CJK_FONT}#Noto Sans CJK SC"
             "latin=${KELO_WEB_LATIN_FONT}#WenQuanYi Micro Hei")
  string(REPLACE "=" ";" face "${face}")
  list(GET face 0 language)
  list(GET face 1 font)
  string(REGEX REPLACE "#.*" "" font_file "${font}")
  add_custom_command(
    OUTPUT ${fonts}/game-${language}.ttf
    COMMAND ${CMAKE_COMMAND} -E make_directory ${fonts}
    COMMAND ${KELO_WEB_PYTHON} ${web}/subset_font.py ${font} ${CMAKE_SOURCE_DIR}/scenes ${language}
            ${fonts}/game-${language}.ttf
    DEPENDS ${web}/subset_font.py ${web_scene_files} ${font_file}
    COMMENT "Cutting the ${language} font down to its texts' characters"
    VERBATIM)
  list(APPEND web_font_files ${fonts}/game-${language}.ttf)
endforeach()
set(page_sources index.html page.js sw.js manifest.webmanifest pack_page.py)
list(TRANSFORM page_sources PREPEND ${web}/)
add_custom_command(
  OUTPUT ${page}/index.html
  COMMAND ${KELO_WEB_PYTHON} ${web}/pack_page.py ${CMAKE_BINARY_DIR}/program ${page}
          --web ${web} --scenes ${CMAKE_SOURCE_DIR}/scenes --assets ${KELO_WEB_ASSETS} --fonts ${fonts}
          --icon ${CMAKE_SOURCE_DIR}/packaging/icon.svg
  DEPENDS kelo_web ${page_sources} ${web_scene_files} ${web_assets_made} ${web_font_files}
          ${CMAKE_SOURCE_DIR}/packaging/icon.svg
  COMMENT "Laying out the page's files"
  VERBATIM)
add_custom_target(kelo_page ALL DEPENDS ${page}/index.html)

# bench/web's decode times in the browser's engine: the desktop's bench
# program on this SDL_image and libwebp, run under node on the host's files.
add_executable(kelo_decode_pictures EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/bench/decode_pictures.cpp
                                    ${CMAKE_SOURCE_DIR}/src/platform/sdl/picture_loader.cpp
                                    ${CMAKE_SOURCE_DIR}/src/platform/files.cpp
                                    ${CMAKE_SOURCE_DIR}/src/platform/picture_header.cpp)
target_include_directories(kelo_decode_pictures SYSTEM BEFORE PRIVATE ${shim})
target_include_directories(kelo_decode_pictures PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_compile_options(kelo_decode_pictures PRIVATE -include ${shim}/float_charconv.h)
target_link_libraries(kelo_decode_pictures PRIVATE SDL2::SDL2 SDL2_image::SDL2_image)
# Compiled at once: this emscripten would fetch() the wasm by path under node 18 and later.
target_link_options(kelo_decode_pictures PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1
                    -sWASM_ASYNC_COMPILATION=0)
