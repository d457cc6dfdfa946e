# The command line of kavren and krlv, and the warnings of their runs: the
# options read and acted on, help, version and bad usage leaving the tree
# as it was, -C, and each warning given once with the run's output
# unchanged and no board file created.
kav_test(kavren_cli_test kavren_cli_test.cc support/board_with_caches.cc LIBS kavboard)
add_dependencies(kavren_cli_test kavren)
kav_test(krlv_cli_test krlv_cli_test.cc support/board_with_caches.cc LIBS kavboard)
add_dependencies(krlv_cli_test krlv)
kav_test(common_board_file_warnings_test common_board_file_warnings_test.cc support/board_with_caches.cc
  LIBS kavboard)
add_dependencies(common_board_file_warnings_test kavren krlv)
kav_test(kavren_warnings_test kavren_warnings_test.cc support/board_with_caches.cc LIBS kavboard kavren_run)
add_dependencies(kavren_warnings_test kavren)
kav_test(common_warnings_test common_warnings_test.cc)
