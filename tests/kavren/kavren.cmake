# kavren/: the caller's notices, the update run's area records,
# list count pool and run.
kav_test(kavren_caller_notices_test kavren/caller_notices_test.cc LIBS kavren_run)
kav_test(kavren_area_pass_test kavren/area_pass_test.cc LIBS kavren_run)
kav_test(kavren_list_count_pool_test kavren/list_count_pool_test.cc support/update_board.cc LIBS kavren_run)
kav_test(kavren_update_run_test kavren/update_run_test.cc support/update_board.cc LIBS kavren_run)
kav_test(kavren_update_read_ahead_test kavren/update_read_ahead_test.cc support/update_board.cc LIBS kavren_run)
add_dependencies(kavren_update_read_ahead_test kavren)
kav_test(kavren_warnings_test kavren/warnings_test.cc support/board_with_caches.cc LIBS kavboard kavren_run)
add_dependencies(kavren_warnings_test kavren krlv)
