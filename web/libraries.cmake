# The libraries of the browser build, compiled for WebAssembly by
# scripts/web.sh into ATELIER_WEB_PREFIX. They take the names the native build
# finds, so the rest of the project does not know which build it is.
set(ATELIER_WEB_PREFIX "" CACHE PATH "Where scripts/web.sh installed the WebAssembly libraries")
if(NOT EXISTS "${ATELIER_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "No WebAssembly libraries in \"${ATELIER_WEB_PREFIX}\": build with scripts/web.sh")
endif()

# The page's own file system: assets and sounds are preloaded at these paths.
set(ATELIER_ASSET_DIR /assets)
set(ATELIER_SOUND_DIR /sounds)

# The game reports bad data by exception; the browser must catch them too.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_LIST_DIR}/compat)
# Emscripten's clang warns about things GCC does not; they stay warnings here.
add_compile_options(-Wno-error -Wno-deprecated-experimental-coroutine
  -Wno-potentially-evaluated-expression -Wno-unused-private-field)

function(atelier_web_library name)
  add_library(${name} INTERFACE IMPORTED)
  set(archives)
  foreach(lib ${ARGN})
    list(APPEND archives ${ATELIER_WEB_PREFIX}/lib/lib${lib}.a)
  endforeach()
  # Full paths: emcc turns -lSDL2_mixer into a download of its own port.
  set_target_properties(${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${ATELIER_WEB_PREFIX}/include;${ATELIER_WEB_PREFIX}/include/SDL2"
    INTERFACE_LINK_LIBRARIES "${archives}")
endfunction()

atelier_web_library(PkgConfig::SDL2 SDL2_image SDL2_ttf freetype SDL2_mixer SDL2)
atelier_web_library(box2d::box2d box2d)
atelier_web_library(SQLite::SQLite3 sqlite3)
foreach(headers nlohmann_json::nlohmann_json glm::glm CLI11::CLI11 Threads::Threads)
  atelier_web_library(${headers})
endforeach()
