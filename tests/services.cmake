# Tests of services.
pl_add_test(tst_appdata SOURCES tst_appdata.cpp settingsfile.h LIBS plindrake_services)
pl_add_test(tst_profile SOURCES tst_profile.cpp settingsfile.h LIBS plindrake_services)
pl_add_test(tst_simulatoroptions SOURCES tst_simulatoroptions.cpp settingsfile.h LIBS plindrake_services)
pl_add_test(tst_appdebugmessagehandler SOURCES tst_appdebugmessagehandler.cpp LIBS plindrake_services)
pl_add_test(tst_versionindex SOURCES tst_versionindex.cpp LIBS plindrake_services)
pl_add_test(tst_tempfiles SOURCES tst_tempfiles.cpp LIBS plindrake_services)
pl_add_test(tst_gpsfilters SOURCES tst_gpsfilters.cpp LIBS plindrake_services)

# A catalogue of the tests' own, loaded from the folder named by the translations variable.
qt5_add_translation(TEST_QM_FILES ${CMAKE_CURRENT_SOURCE_DIR}/data/plindrake_fr.ts)
add_custom_target(tst_translations_catalogue DEPENDS ${TEST_QM_FILES})
pl_add_test(tst_translations SOURCES tst_translations.cpp settingsfile.h LIBS plindrake_services)
add_dependencies(tst_translations tst_translations_catalogue)
target_compile_definitions(tst_translations PRIVATE TEST_QM_DIR="${CMAKE_CURRENT_BINARY_DIR}")
pl_add_test(tst_plindrakeicon SOURCES tst_plindrakeicon.cpp LIBS plindrake_services)
# The one-argument makePixMap reads the current firmware of the data model.
pl_add_test(tst_makepixmap SOURCES tst_makepixmap.cpp LIBS plindrake_core)

# The settings tests save the store once per key, and every save is synced to disk; a
# memory-backed temporary folder (for the private config folder) keeps them off the disk queue.
execute_process(COMMAND test -d /dev/shm -a -w /dev/shm RESULT_VARIABLE PL_NO_SHM)
if(PL_NO_SHM EQUAL 0)
  set_tests_properties(tst_appdata tst_profile tst_simulatoroptions PROPERTIES ENVIRONMENT "TMPDIR=/dev/shm")
endif()
