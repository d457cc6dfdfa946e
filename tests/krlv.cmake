# krlv/: the level rules, the level's text, and the built program run on
# boards made with the board builder, on pipes and on a terminal.
kav_test(krlv_level_rules_test krlv_level_rules_test.cc LIBS krlv_run)
kav_test(krlv_level_text_test krlv_level_text_test.cc LIBS krlv_run)
kav_test(krlv_e2e_test krlv_e2e_test.cc support/board_with_caches.cc LIBS kavboard)
add_dependencies(krlv_e2e_test krlv)
kav_test(krlv_console_e2e_test krlv_console_e2e_test.cc support/board_with_caches.cc LIBS kavboard)
add_dependencies(krlv_console_e2e_test krlv)
kav_test(krlv_cli_test krlv_cli_test.cc support/board_with_caches.cc LIBS kavboard)
add_dependencies(krlv_cli_test krlv)
kav_test(krlv_into_e2e_test krlv_into_e2e_test.cc support/safety_board.cc)
add_dependencies(krlv_into_e2e_test krlv)
