# Gathers the art, the sounds and the fonts in assets/ beside the built programs, and installs them.

set(font_folders /usr/share/fonts/opentype/mplus /usr/share/fonts/OTF /usr/local/share/fonts)
find_file(BRISKAMOT_FONT_EXTRA_BOLD Mplus2-ExtraBold.otf PATHS ${font_folders} REQUIRED)
find_file(BRISKAMOT_FONT_BLACK Mplus2-Black.otf PATHS ${font_folders} REQUIRED)
find_file(BRISKAMOT_FONT_LICENCE copyright PATHS /usr/share/doc/fonts-mplus NO_DEFAULT_PATH)

set(assets ${PROJECT_SOURCE_DIR}/assets)
file(GLOB art CONFIGURE_DEPENDS ${assets}/art/*.svg)
file(GLOB sounds CONFIGURE_DEPENDS ${assets}/sounds/*.ogg)
set(fonts ${BRISKAMOT_FONT_EXTRA_BOLD} ${BRISKAMOT_FONT_BLACK})
if(BRISKAMOT_FONT_LICENCE)
  list(APPEND fonts ${BRISKAMOT_FONT_LICENCE})
else()
  message(WARNING "The fonts' licence was not found: set BRISKAMOT_FONT_LICENCE before you pass the game on.")
endif()

set(copies "")
foreach(kind art sounds fonts)
  foreach(file IN LISTS ${kind})
    cmake_path(GET file FILENAME name)
    set(copy ${PROJECT_BINARY_DIR}/assets/${kind}/${name})
    add_custom_command(OUTPUT ${copy} DEPENDS ${file} COMMENT "Copying ${kind}/${name}"
                       COMMAND ${CMAKE_COMMAND} -E copy ${file} ${copy} VERBATIM)
    list(APPEND copies ${copy})
  endforeach()
  install(FILES ${${kind}} DESTINATION ${CMAKE_INSTALL_DATADIR}/briskamot/${kind})
endforeach()
add_custom_target(assets DEPENDS ${copies})

install(FILES ${assets}/briskamot.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${assets}/art/briskamot.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
