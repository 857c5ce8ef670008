# Application settings and services.
list(APPEND PLINDRAKE_SERVICES_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/version.h
  ${CMAKE_CURRENT_SOURCE_DIR}/servicesplaceholder.cpp
)
