# Main window and radio documents.
list(APPEND PLINDRAKE_APP_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/appplaceholder.cpp
)
