# Shared editor widgets and helpers.
list(APPEND PLINDRAKE_WIDGETS_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/widgetsplaceholder.cpp
)
