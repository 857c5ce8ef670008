# Printing and comparison.
list(APPEND PLINDRAKE_APP_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/htmlhelpers.h
  ${CMAKE_CURRENT_SOURCE_DIR}/htmlhelpers.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/stylesheet.h
  ${CMAKE_CURRENT_SOURCE_DIR}/stylesheet.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/modelprinter.h
  ${CMAKE_CURRENT_SOURCE_DIR}/modelprinter.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/modelprinterlines.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/modelprintertelemetry.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/multimodelprinter.h
  ${CMAKE_CURRENT_SOURCE_DIR}/multimodelprinter.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/multimodelprintersections.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/styleeditdialog.h
  ${CMAKE_CURRENT_SOURCE_DIR}/styleeditdialog.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/styleeditdialog.ui
  ${CMAKE_CURRENT_SOURCE_DIR}/printdialog.h
  ${CMAKE_CURRENT_SOURCE_DIR}/printdialog.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/printdialog.ui
  ${CMAKE_CURRENT_SOURCE_DIR}/comparedialog.h
  ${CMAKE_CURRENT_SOURCE_DIR}/comparedialog.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/comparedialog.ui
  ${CMAKE_CURRENT_SOURCE_DIR}/resources/printing/plindrake_printing.qrc
)
