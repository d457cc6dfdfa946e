# kavren/: the caller's rules and notices, the update run's counting rules,
# field scanner, list count pool and run; the built kavren end to end, as a
# caller's run and as an update run.
kav_test(kavren_caller_rules_test kavren_caller_rules_test.cc LIBS kavren_run)
kav_test(kavren_caller_notices_test kavren_caller_notices_test.cc LIBS kavren_run)
kav_test(kavren_count_rules_test kavren_count_rules_test.cc support/update_board.cc LIBS kavren_run)
kav_test(kavren_field_scanner_test kavren_field_scanner_test.cc support/update_board.cc LIBS kavren_run)
kav_test(kavren_list_count_pool_test kavren_list_count_pool_test.cc support/update_board.cc LIBS kavren_run)
kav_test(kavren_update_run_test kavren_update_run_test.cc support/update_board.cc LIBS kavren_run)
kav_test(kavren_caller_e2e_test kavren_caller_e2e_test.cc LIBS kavboard)
add_dependencies(kavren_caller_e2e_test kavren)
kav_test(kavren_update_e2e_test kavren_update_e2e_test.cc support/update_board.cc)
add_dependencies(kavren_update_e2e_test kavren)
kav_test(kavren_update_read_ahead_test kavren_update_read_ahead_test.cc support/update_board.cc LIBS kavren_run)
add_dependencies(kavren_update_read_ahead_test kavren)
