# The caller run's tests: the screen vocabulary, the rows and the list
# writers; the caller's rules and notices; the built kavren end to end.
kav_test(screens_vocabulary_test screens_vocabulary_test.cc)
kav_test(screens_list_rows_test screens_list_rows_test.cc)
kav_test(screens_list_writers_test screens_list_writers_test.cc)
kav_test(caller_rules_test caller_rules_test.cc LIBS kavren_run)
kav_test(caller_notices_test caller_notices_test.cc LIBS kavren_run)
kav_test(caller_e2e_test caller_e2e_test.cc LIBS kavboard)
add_dependencies(caller_e2e_test kavren)
