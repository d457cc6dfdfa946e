# krlv/: the level rules and the level's text.
kav_test(krlv_level_rules_test krlv/level_rules_test.cc LIBS krlv_run)
kav_test(krlv_level_text_test krlv/level_text_test.cc LIBS krlv_run)
