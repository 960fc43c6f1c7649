# The browser build's page, written to build/web/site: index.html, the game's
# script, wasm and preloaded data, the web-app manifest and its icons.
set(ATELIER_SITE ${CMAKE_BINARY_DIR}/site)
set_target_properties(atelier PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ATELIER_SITE})

# The build-time tools run under node, on the real file system.
foreach(tool sound_generator picture_tool atelier-format-scenes)
  target_link_options(${tool} PRIVATE -sNODERAWFS=1 -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1)
endforeach()

set(fonts /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
  /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
set(preload "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${CMAKE_BINARY_DIR}/sounds@/sounds"
  "SHELL:--exclude-file ${CMAKE_BINARY_DIR}/sounds/.stamp")
foreach(font ${fonts})
  list(APPEND preload "SHELL:--preload-file ${font}@${font}")
endforeach()
target_link_options(atelier PRIVATE
  -sALLOW_MEMORY_GROWTH=1
  # main() runs on the player's first tap, so that sound may start.
  -sINVOKE_RUN=0 -sEXIT_RUNTIME=0
  -sEXPORTED_RUNTIME_METHODS=callMain,ccall,cwrap
  # What the page may ask the game (src/app/web_bridge.cpp).
  -sEXPORTED_FUNCTIONS=_main,_atelier_locate,_atelier_check,_atelier_stored_state
  # SDL2 built outside emscripten's ports needs these from emscripten's JS library.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/library_funcs.json
  -lidbfs.js "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/saves.js"
  ${preload})
# The preloaded package is made when the game links: relink when an asset changes.
file(GLOB_RECURSE ATELIER_WEB_ASSETS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set_property(TARGET atelier APPEND PROPERTY LINK_DEPENDS
  ${ATELIER_WEB_ASSETS} ${CMAKE_SOURCE_DIR}/web/saves.js ${SOUND_STAMP})

foreach(file index.html manifest.webmanifest)
  configure_file(${CMAKE_SOURCE_DIR}/web/${file} ${ATELIER_SITE}/${file} COPYONLY)
endforeach()
set(WEB_ICONS)
foreach(size 192 512)
  set(png ${ATELIER_SITE}/icon-${size}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND picture_tool rasterise ${CMAKE_SOURCE_DIR}/packaging/beauty-atelier.svg ${size} ${png}
    DEPENDS picture_tool packaging/beauty-atelier.svg COMMENT "Web icon ${size}x${size}")
  list(APPEND WEB_ICONS ${png})
endforeach()
add_custom_target(web_icons ALL DEPENDS ${WEB_ICONS})
