# Shared editor widgets and helpers.
list(APPEND PLINDRAKE_WIDGETS_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/autocheckbox.cpp ${CMAKE_CURRENT_SOURCE_DIR}/autocheckbox.h
  ${CMAKE_CURRENT_SOURCE_DIR}/autocombobox.cpp ${CMAKE_CURRENT_SOURCE_DIR}/autocombobox.h
  ${CMAKE_CURRENT_SOURCE_DIR}/autodoublespinbox.cpp ${CMAKE_CURRENT_SOURCE_DIR}/autodoublespinbox.h
  ${CMAKE_CURRENT_SOURCE_DIR}/autohexspinbox.cpp ${CMAKE_CURRENT_SOURCE_DIR}/autohexspinbox.h
  ${CMAKE_CURRENT_SOURCE_DIR}/autolineedit.cpp ${CMAKE_CURRENT_SOURCE_DIR}/autolineedit.h
  ${CMAKE_CURRENT_SOURCE_DIR}/curvegroup.cpp ${CMAKE_CURRENT_SOURCE_DIR}/curvegroup.h
  ${CMAKE_CURRENT_SOURCE_DIR}/edge.cpp ${CMAKE_CURRENT_SOURCE_DIR}/edge.h
  ${CMAKE_CURRENT_SOURCE_DIR}/exportabletableview.cpp ${CMAKE_CURRENT_SOURCE_DIR}/exportabletableview.h
  ${CMAKE_CURRENT_SOURCE_DIR}/genericpanel.cpp ${CMAKE_CURRENT_SOURCE_DIR}/genericpanel.h
  ${CMAKE_CURRENT_SOURCE_DIR}/gvargroup.cpp ${CMAKE_CURRENT_SOURCE_DIR}/gvargroup.h
  ${CMAKE_CURRENT_SOURCE_DIR}/helpers.cpp ${CMAKE_CURRENT_SOURCE_DIR}/helpers.h
  ${CMAKE_CURRENT_SOURCE_DIR}/hexspinbox.cpp ${CMAKE_CURRENT_SOURCE_DIR}/hexspinbox.h
  ${CMAKE_CURRENT_SOURCE_DIR}/node.cpp ${CMAKE_CURRENT_SOURCE_DIR}/node.h
  ${CMAKE_CURRENT_SOURCE_DIR}/rawswitchitemmodel.cpp ${CMAKE_CURRENT_SOURCE_DIR}/rawswitchitemmodel.h
  ${CMAKE_CURRENT_SOURCE_DIR}/tablelayout.cpp ${CMAKE_CURRENT_SOURCE_DIR}/tablelayout.h
  ${CMAKE_CURRENT_SOURCE_DIR}/timeredit.cpp ${CMAKE_CURRENT_SOURCE_DIR}/timeredit.h
  ${CMAKE_CURRENT_SOURCE_DIR}/verticalscrollarea.cpp ${CMAKE_CURRENT_SOURCE_DIR}/verticalscrollarea.h
)
