# screens/: the vocabulary, the rows, the area view and the list writers.
kav_test(screens_vocabulary_test screens/vocabulary_test.cc)
kav_test(screens_list_rows_test screens/list_rows_test.cc)
kav_test(screens_area_view_test screens/area_view_test.cc)
kav_test(screens_list_writers_test screens/list_writers_test.cc)
kav_test(screens_row_text_test screens/row_text_test.cc)
kav_test(screens_windowed_lists_test screens/windowed_lists_test.cc)
