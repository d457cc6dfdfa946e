# common/: the item read, the numbers as text, the settings, the drop file,
# the host records, the area caches, the warnings, the progress line, the
# command line, the counting rules with their field scanner, the layout test
# and the wait notice's device.
kav_test(common_item_reader_test common/item_reader_test.cc)
kav_test(common_number_text_test common/number_text_test.cc)
kav_test(common_decimal_digits_test common/decimal_digits_test.cc)
kav_test(common_settings_test common/settings_test.cc)
kav_test(common_drop_file_test common/drop_file_test.cc)
kav_test(common_host_records_test common/host_records_test.cc)
kav_test(common_board_files_test common/board_files_test.cc)
kav_test(common_board_paths_test common/board_paths_test.cc)
kav_test(common_area_caches_test common/area_caches_test.cc)
kav_test(common_board_file_warnings_test common/board_file_warnings_test.cc support/board_with_caches.cc
  LIBS kavboard)
add_dependencies(common_board_file_warnings_test kavren krlv)
kav_test(common_warnings_test common/warnings_test.cc)
kav_test(common_program_shell_test common/program_shell_test.cc support/board_with_caches.cc LIBS kavboard)
add_dependencies(common_program_shell_test kavren krlv krview krcheck mkboard)
kav_test(common_progress_line_test common/progress_line_test.cc)
kav_test(common_config_items_test common/config_items_test.cc LIBS krchecklib kavboard)
kav_test(common_list_names_test common/list_names_test.cc)
kav_test(common_command_word_test common/command_word_test.cc)
kav_test(common_count_rules_test common/count_rules_test.cc support/update_board.cc)
kav_test(common_field_scanner_test common/field_scanner_test.cc support/update_board.cc)
kav_test(common_cpu_features_test common/cpu_features_test.cc)
kav_test(common_flag_list_test common/flag_list_test.cc)
kav_test(common_list_layout_warning_test common/list_layout_warning_test.cc)
kav_test(common_wait_notice_device_test common/wait_notice_device_test.cc)
