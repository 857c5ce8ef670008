# Tests of widgets.
pl_add_test(tst_timeredit SOURCES tst_timeredit.cpp LIBS plindrake_widgets)
pl_add_test(tst_node SOURCES tst_node.cpp LIBS plindrake_widgets)
pl_add_test(tst_exportabletableview SOURCES tst_exportabletableview.cpp LIBS plindrake_widgets)
pl_add_test(tst_genericpanel SOURCES tst_genericpanel.cpp LIBS plindrake_widgets)
pl_add_test(tst_helpers SOURCES tst_helpers.cpp LIBS plindrake_widgets)
pl_add_test(tst_rawswitchitemmodel SOURCES tst_rawswitchitemmodel.cpp LIBS plindrake_widgets)

# Translated texts of the widgets, through a catalogue of the test's own.
qt5_add_translation(WIDGET_TEXT_QM_FILES ${CMAKE_CURRENT_SOURCE_DIR}/data/widgettexts_fr.ts)
add_custom_target(tst_widgettexts_catalogue DEPENDS ${WIDGET_TEXT_QM_FILES})
pl_add_test(tst_widgettexts SOURCES tst_widgettexts.cpp LIBS plindrake_widgets)
add_dependencies(tst_widgettexts tst_widgettexts_catalogue)
target_compile_definitions(tst_widgettexts PRIVATE TEST_QM_DIR="${CMAKE_CURRENT_BINARY_DIR}")
