# Pictures of the program (splash, application icon, About's title picture): SVG
# drawings, the version filled in, rendered into the icon resources at build time.
# Each entry: drawing:resource path:width:height.
set(PLINDRAKE_PICTURES
  "splash:images/splash.png:560:300"
  "appicon:icon.png:256:256"
  "title:images/plindrake-title.png:380:84")
set(PLINDRAKE_VERSION ${PROJECT_VERSION})
foreach(picture ${PLINDRAKE_PICTURES})
  string(REPLACE ":" ";" parts ${picture})
  list(GET parts 0 drawing)
  list(GET parts 1 png)
  list(GET parts 2 width)
  list(GET parts 3 height)
  set(svg ${CMAKE_CURRENT_BINARY_DIR}/pictures/${drawing}.svg)
  configure_file(${PLINDRAKE_SRC}/images/pictures/${drawing}.svg.in ${svg} @ONLY)
  add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${png}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen
      $<TARGET_FILE:plindrake_iconrender> --picture ${svg} ${CMAKE_CURRENT_BINARY_DIR}/${png} ${width} ${height}
    DEPENDS plindrake_iconrender ${svg}
    COMMENT "Rendering ${png}" VERBATIM)
  string(APPEND PLINDRAKE_ICON_ENTRIES "    <file>${png}</file>\n")
endforeach()
