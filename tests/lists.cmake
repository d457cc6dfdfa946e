# The list runs' reading and writing at speed: the record read window, the
# row buffer and the progress line, and whole lists read through windows.
kav_test(host_record_window_test host_record_window_test.cc)
kav_test(common_progress_line_test common_progress_line_test.cc)
kav_test(screens_row_text_test screens_row_text_test.cc)
kav_test(screens_windowed_lists_test screens_windowed_lists_test.cc)
