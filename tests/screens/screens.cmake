# screens/: the vocabulary, the rows, the visibility rules and the list writers.
kav_test(screens_vocabulary_test screens/vocabulary_test.cc)
kav_test(screens_list_rows_test screens/list_rows_test.cc)
# The three visibility rules: the caller's conferences, the level's
# conferences, a file area's view.
kav_test(screens_visibility_rules_test screens/visibility_caller_conferences_test.cc
  screens/visibility_level_conferences_test.cc screens/visibility_file_areas_test.cc)
kav_test(screens_list_writers_test screens/list_writers_test.cc)
kav_test(screens_row_text_test screens/row_text_test.cc)
kav_test(screens_windowed_lists_test screens/windowed_lists_test.cc)
kav_test(screens_row_blocks_test screens/row_blocks_test.cc)
