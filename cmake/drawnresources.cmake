# pl_add_drawn_resources(<target> <qrc name> [OBJECT] COMMAND <program and arguments...> [DEPENDS <files...>]
#                        COMMENT <text> PICTURES <paths...> [ALIASES <resource names...>])
# Draws pictures at build time and builds them into the resource library <target>. COMMAND writes every
# PICTURES path below the current binary folder; the generated <qrc name>.qrc lists them under those paths,
# or under the matching ALIASES names. The library is static, or an object library with OBJECT.
function(pl_add_drawn_resources target qrcName)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "OBJECT" "COMMENT" "COMMAND;DEPENDS;PICTURES;ALIASES")
  set(outputs)
  set(entries)
  list(LENGTH ARG_ALIASES aliasCount)
  set(index 0)
  foreach(picture IN LISTS ARG_PICTURES)
    list(APPEND outputs ${CMAKE_CURRENT_BINARY_DIR}/${picture})
    if(index LESS aliasCount)
      list(GET ARG_ALIASES ${index} alias)
      string(APPEND entries "    <file alias=\"${alias}\">${picture}</file>\n")
    else()
      string(APPEND entries "    <file>${picture}</file>\n")
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
  add_custom_command(OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen ${ARG_COMMAND}
    DEPENDS ${ARG_DEPENDS}
    COMMENT "${ARG_COMMENT}" VERBATIM)
  # Written through configure_file so that an unchanged list leaves the .qrc, and the library, untouched.
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${qrcName}.qrc)
  file(WRITE ${qrc}.in "<RCC>\n  <qresource prefix=\"/\">\n@entries@  </qresource>\n</RCC>\n")
  configure_file(${qrc}.in ${qrc} @ONLY)
  qt5_add_resources(resources ${qrc})
  set_source_files_properties(${resources} PROPERTIES OBJECT_DEPENDS "${outputs}")
  if(ARG_OBJECT)
    add_library(${target} OBJECT ${resources} ${outputs})
    set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    target_link_libraries(${target} PRIVATE Qt5::Core)
  else()
    add_library(${target} STATIC ${resources} ${outputs})
    target_link_libraries(${target} PUBLIC Qt5::Core)
  endif()
endfunction()
