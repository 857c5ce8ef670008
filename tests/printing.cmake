# Tests of printing.
pl_add_test(tst_printhtml SOURCES tst_printhtml.cpp printtestsupport.h apptestsupport.h LIBS plindrake_app)
pl_add_test(tst_modelprinter SOURCES tst_modelprinter.cpp printtestsupport.h apptestsupport.h LIBS plindrake_app)
pl_add_test(tst_multimodelprinter SOURCES tst_multimodelprinter.cpp printtestsupport.h apptestsupport.h LIBS plindrake_app)
pl_add_test(tst_printdialog SOURCES tst_printdialog.cpp printtestsupport.h apptestsupport.h LIBS plindrake_app)
pl_add_test(tst_printcompare SOURCES tst_printcompare.cpp printtestsupport.h apptestsupport.h LIBS plindrake_app)

# The desktop application's command-line print, end to end.
add_test(NAME plindrake_print_formats
  COMMAND ${PROJECT_SOURCE_DIR}/tests/runtest.sh ${CMAKE_CURRENT_SOURCE_DIR}/printcli.sh
          $<TARGET_FILE:plindrake> $<TARGET_FILE:makeradiofile> ${CMAKE_CURRENT_BINARY_DIR}/printcli)
