# Application settings and services.
list(APPEND PLINDRAKE_SERVICES_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/version.h
  ${CMAKE_CURRENT_SOURCE_DIR}/plinstoreobj.h
  ${CMAKE_CURRENT_SOURCE_DIR}/plinstoreobj.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/simulatoroptions.h
  ${CMAKE_CURRENT_SOURCE_DIR}/simulatoroptions.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/jstickdata.h
  ${CMAKE_CURRENT_SOURCE_DIR}/jstickdata.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/fwrevision.h
  ${CMAKE_CURRENT_SOURCE_DIR}/fwrevision.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/profile.h
  ${CMAKE_CURRENT_SOURCE_DIR}/profile.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/appdata.h
  ${CMAKE_CURRENT_SOURCE_DIR}/appdata.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/appdebugmessagehandler.h
  ${CMAKE_CURRENT_SOURCE_DIR}/appdebugmessagehandler.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/customdebug.h
  ${CMAKE_CURRENT_SOURCE_DIR}/customdebug.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/debuglogfile.h
  ${CMAKE_CURRENT_SOURCE_DIR}/debuglogfile.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/stopwatch.h
  ${CMAKE_CURRENT_SOURCE_DIR}/stopwatch.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/translations.h
  ${CMAKE_CURRENT_SOURCE_DIR}/translations.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/plindrakeicon.h
  ${CMAKE_CURRENT_SOURCE_DIR}/plindrakeicon.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/versionindex.h
  ${CMAKE_CURRENT_SOURCE_DIR}/versionindex.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tempfiles.h
  ${CMAKE_CURRENT_SOURCE_DIR}/tempfiles.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/gpsfilters.h
  ${CMAKE_CURRENT_SOURCE_DIR}/gpsfilters.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/divroundclosest.h
)

# Translations of the program's own texts: lrelease in the build, lupdate on demand only.
set(PLINDRAKE_TS_FILES)
foreach(lang cs de en es fi fr it pl sv zh_CN)
  list(APPEND PLINDRAKE_TS_FILES ${CMAKE_CURRENT_SOURCE_DIR}/translations/plindrake_${lang}.ts)
endforeach()
qt5_add_translation(PLINDRAKE_QM_FILES ${PLINDRAKE_TS_FILES})
set(PLINDRAKE_QM_ENTRIES)
foreach(qm ${PLINDRAKE_QM_FILES})
  get_filename_component(qmName ${qm} NAME)
  string(APPEND PLINDRAKE_QM_ENTRIES "    <file>${qmName}</file>\n")
endforeach()
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/translations/translations.qrc.in
  ${CMAKE_CURRENT_BINARY_DIR}/plindrake_translations.qrc @ONLY)
add_custom_target(update_translations
  COMMAND Qt5::lupdate ${CMAKE_CURRENT_SOURCE_DIR} -ts ${PLINDRAKE_TS_FILES} -no-obsolete
  WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} VERBATIM)

# Icon themes: every drawing rendered in each theme's colours (name:ink:accent:paper) and size.
set(PLINDRAKE_ICON_THEMES
  "classic:#204a87:#c4a000:#ffffff"
  "sorvelt:#2e7d32:#f4a11d:#ffffff"
  "monowhite:#ffffff:#d8d8d8:#5a5a5a"
  "monochrome:#202020:#7a7a7a:#ffffff"
  "monoblue:#0d47a1:#42a5f5:#e3f2fd")
set(PLINDRAKE_ICON_SIZES 16 24 32 48)
file(GLOB PLINDRAKE_ICON_SVGS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/images/icons/*.svg)
add_executable(plindrake_iconrender ${CMAKE_CURRENT_SOURCE_DIR}/images/iconrender.cpp)
target_link_libraries(plindrake_iconrender PRIVATE Qt5::Svg Qt5::Gui)
set(PLINDRAKE_ICON_PNGS)
set(PLINDRAKE_ICON_ENTRIES)
foreach(theme ${PLINDRAKE_ICON_THEMES})
  string(REGEX REPLACE ":.*" "" themeName ${theme})
  foreach(size ${PLINDRAKE_ICON_SIZES})
    foreach(svg ${PLINDRAKE_ICON_SVGS})
      get_filename_component(iconName ${svg} NAME_WE)
      set(png themes/${themeName}/${size}/${iconName}.png)
      list(APPEND PLINDRAKE_ICON_PNGS ${CMAKE_CURRENT_BINARY_DIR}/${png})
      string(APPEND PLINDRAKE_ICON_ENTRIES "    <file>${png}</file>\n")
    endforeach()
  endforeach()
endforeach()
string(REPLACE ";" "," PLINDRAKE_ICON_SIZE_LIST "${PLINDRAKE_ICON_SIZES}")
add_custom_command(OUTPUT ${PLINDRAKE_ICON_PNGS}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen
    $<TARGET_FILE:plindrake_iconrender> --out ${CMAKE_CURRENT_BINARY_DIR} --sizes ${PLINDRAKE_ICON_SIZE_LIST}
    --theme ${PLINDRAKE_ICON_THEMES} --svg ${PLINDRAKE_ICON_SVGS}
  DEPENDS plindrake_iconrender ${PLINDRAKE_ICON_SVGS}
  COMMENT "Rendering icon themes" VERBATIM)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/images/icons.qrc.in ${CMAKE_CURRENT_BINARY_DIR}/plindrake_icons.qrc @ONLY)

qt5_add_resources(PLINDRAKE_SERVICES_RESOURCES
  ${CMAKE_CURRENT_BINARY_DIR}/plindrake_translations.qrc
  ${CMAKE_CURRENT_BINARY_DIR}/plindrake_icons.qrc)
list(APPEND PLINDRAKE_SERVICES_SOURCES ${PLINDRAKE_SERVICES_RESOURCES} ${PLINDRAKE_QM_FILES})
