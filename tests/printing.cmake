# Tests of printing.
pl_add_test(tst_printhtml SOURCES tst_printhtml.cpp printtestsupport.h LIBS plindrake_app)
pl_add_test(tst_modelprinter SOURCES tst_modelprinter.cpp printtestsupport.h LIBS plindrake_app)
pl_add_test(tst_multimodelprinter SOURCES tst_multimodelprinter.cpp printtestsupport.h LIBS plindrake_app)
pl_add_test(tst_printdialog SOURCES tst_printdialog.cpp printtestsupport.h LIBS plindrake_app)
pl_add_test(tst_printcompare SOURCES tst_printcompare.cpp printtestsupport.h LIBS plindrake_app)
