# krlv: the level rules, the level's text, and the built program run on
# boards made with the board builder.
kav_test(level_rules_test level_rules_test.cc LIBS krlv_run)
kav_test(level_text_test level_text_test.cc LIBS krlv_run)
kav_test(level_run_e2e_test level_run_e2e_test.cc level_board.cc LIBS kavboard)
kav_test(level_console_e2e_test level_console_e2e_test.cc level_board.cc LIBS kavboard)
