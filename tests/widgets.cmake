# Tests of widgets.
pl_add_test(tst_timeredit SOURCES tst_timeredit.cpp LIBS plindrake_widgets)
pl_add_test(tst_node SOURCES tst_node.cpp LIBS plindrake_widgets)
pl_add_test(tst_exportabletableview SOURCES tst_exportabletableview.cpp LIBS plindrake_widgets)
pl_add_test(tst_genericpanel SOURCES tst_genericpanel.cpp LIBS plindrake_widgets)
pl_add_test(tst_helpers SOURCES tst_helpers.cpp LIBS plindrake_widgets)
pl_add_test(tst_rawswitchitemmodel SOURCES tst_rawswitchitemmodel.cpp LIBS plindrake_widgets)
