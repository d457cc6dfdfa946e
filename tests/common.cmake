# common/: the item read, the numbers as text, the settings, the drop file,
# the host records, the area caches and the command line; the programs' failure
# exit and command line end to end.
kav_test(common_item_reader_test common_item_reader_test.cc)
kav_test(common_number_text_test common_number_text_test.cc)
kav_test(common_settings_test common_settings_test.cc)
kav_test(common_drop_file_test common_drop_file_test.cc)
kav_test(common_host_records_test common_host_records_test.cc)
kav_test(common_board_files_test common_board_files_test.cc)
kav_test(common_area_caches_test common_area_caches_test.cc)
kav_test(common_failure_exit_e2e_test common_failure_exit_e2e_test.cc)
add_dependencies(common_failure_exit_e2e_test kavren krlv)
kav_test(common_board_file_warnings_test common_board_file_warnings_test.cc support/board_with_caches.cc
  LIBS kavboard)
add_dependencies(common_board_file_warnings_test kavren krlv)
kav_test(common_warnings_test common_warnings_test.cc)
kav_test(common_command_line_test common_command_line_test.cc support/board_with_caches.cc LIBS kavboard)
add_dependencies(common_command_line_test kavren krlv)
kav_test(common_progress_line_test common_progress_line_test.cc)
kav_test(common_terminal_end_e2e_test common_terminal_end_e2e_test.cc)
add_dependencies(common_terminal_end_e2e_test kavren krlv)
kav_test(common_quoted_texts_e2e_test common_quoted_texts_e2e_test.cc)
add_dependencies(common_quoted_texts_e2e_test kavren krlv)
