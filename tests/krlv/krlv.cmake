# krlv/: the level's text.
kav_test(krlv_level_text_test krlv/level_text_test.cc LIBS krlv_run)
