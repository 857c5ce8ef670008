# Main window and radio documents.
list(APPEND PLINDRAKE_APP_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/commandlinerequest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/commandlinerequest.h
  ${CMAKE_CURRENT_SOURCE_DIR}/downloadserver.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/downloadserver.h
  ${CMAKE_CURRENT_SOURCE_DIR}/mainwindow.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/mainwindow.h
  ${CMAKE_CURRENT_SOURCE_DIR}/mainwindowradio.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/mainwindowsync.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/mainwindowupdates.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/mdichild.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/mdichild.h
  ${CMAKE_CURRENT_SOURCE_DIR}/mdichild.ui
  ${CMAKE_CURRENT_SOURCE_DIR}/mdichildfiles.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/mdichildmodels.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/shelllaunchers.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/shelllaunchers.h
  ${CMAKE_CURRENT_SOURCE_DIR}/shellprompts.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/shellprompts.h
  ${CMAKE_CURRENT_SOURCE_DIR}/treemodel.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/treemodel.h
)
