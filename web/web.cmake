# The game in a browser. scripts/web configures this with emcmake and the
# SDL, FreeType and SQLite libraries it builds from Debian's sources; the
# result is the folder page/ of the build, ready to serve: the page, the
# program (kelo.js, kelo.wasm) and the packed files (kelo.data: the scene
# files, the pictures and sounds of a desktop build, a font subset per language).
# Debian's emscripten finds its JavaScript modules through
# NODE_PATH=/usr/share/nodejs, which scripts/web sets.

set(KELO_WEB_ASSETS "${CMAKE_SOURCE_DIR}/build/assets" CACHE PATH "The pictures and sounds to pack")
set(KELO_WEB_CJK_FONT "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc" CACHE FILEPATH
    "The collection to cut the Japanese, Korean and Chinese fonts from")
set(KELO_WEB_LATIN_FONT "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc" CACHE FILEPATH
    "The font to cut the other languages' font from")
set(KELO_WEB_PYTHON "/usr/bin/python3" CACHE FILEPATH "A Python with Debian's fontTools")
if(NOT EXISTS "${KELO_WEB_ASSETS}/.sounds" OR NOT EXISTS "${KELO_WEB_ASSETS}/pictures")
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
# The page packs the scenes and assets at /scenes and /assets, beside the
# program's folder "/", where the desktop's search finds them too.
target_compile_definitions(kelo_app_core PRIVATE KELO_DATA_FROM_PROGRAM="share/kelo")
add_executable(kelo_web src/app/web/web_main.cpp)
foreach(target IN LISTS KELO_LAYERS ITEMS kelo_platform_web kelo_web)
  target_include_directories(${target} SYSTEM BEFORE PRIVATE ${shim})
  target_compile_options(${target} PRIVATE -fexceptions -include ${shim}/float_charconv.h
                                           -Wno-deprecated-experimental-coroutine)
endforeach()

# -lSDL2 would switch emscripten to its own SDL port, which it downloads; the
# libraries come by path from their CMake packages instead, and the browser's
# side of the game (web/browser.js) brings the helpers SDL's audio needs.
target_link_libraries(kelo_web PRIVATE kelo_platform_web ${KELO_LAYERS})
target_link_options(kelo_web PRIVATE
  -fexceptions
  --js-library ${web}/browser.js
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=kelo_sdl_helpers
  -sALLOW_MEMORY_GROWTH=1
  -sFORCE_FILESYSTEM=1
  -sENVIRONMENT=web
  -lidbfs.js
  --pre-js ${web}/pre.js)
set_property(TARGET kelo_web APPEND PROPERTY LINK_DEPENDS ${web}/pre.js ${web}/browser.js)
set_target_properties(kelo_web PROPERTIES OUTPUT_NAME kelo RUNTIME_OUTPUT_DIRECTORY ${page})

# The page's files: the scene files, the pictures and sounds, and each
# language's face (the desktop's: Noto Sans CJK JP, KR, TC and SC, WenQuanYi
# Micro Hei for the rest) cut down to the characters of the texts it shows,
# made anew when a scene changes.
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
add_custom_command(
  OUTPUT ${page}/kelo.data ${page}/kelo.data.js
  COMMAND ${KELO_WEB_PYTHON} ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py ${page}/kelo.data
          --preload ${CMAKE_SOURCE_DIR}/scenes@/scenes ${KELO_WEB_ASSETS}@/assets ${fonts}@/fonts
          --exclude */.sounds --js-output=${page}/kelo.data.js
  DEPENDS ${web_scene_files} ${KELO_WEB_ASSETS}/.sounds ${web_font_files}
  COMMENT "Packing the scenes, pictures, sounds and fonts for the page"
  VERBATIM)
set(page_files)
foreach(file index.html page.js)
  add_custom_command(
    OUTPUT ${page}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${web}/${file} ${page}/${file}
    DEPENDS ${web}/${file}
    VERBATIM)
  list(APPEND page_files ${page}/${file})
endforeach()
add_custom_target(kelo_page ALL DEPENDS kelo_web ${page}/kelo.data ${page_files})
