# Tests of shell.
pl_add_test(tst_commandlinerequest SOURCES tst_commandlinerequest.cpp LIBS plindrake_app)
pl_add_test(tst_treemodel SOURCES tst_treemodel.cpp shelltestsupport.h apptestsupport.h LIBS plindrake_app)
pl_add_test(tst_mdichild SOURCES tst_mdichild.cpp shelltestsupport.h apptestsupport.h LIBS plindrake_app)
pl_add_test(tst_mainwindow SOURCES tst_mainwindow.cpp shelltestsupport.h apptestsupport.h LIBS plindrake_app)
pl_add_test(tst_updatecheck SOURCES tst_updatecheck.cpp shelltestsupport.h apptestsupport.h LIBS plindrake_app)
