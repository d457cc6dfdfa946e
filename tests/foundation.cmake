# The foundation: the item read, the numbers as text, the settings, the drop
# file, the host records and caches, and the host layer; the programs' ends.
kav_test(foundation_item_reader_test foundation_item_reader_test.cc)
kav_test(foundation_number_text_test foundation_number_text_test.cc)
kav_test(foundation_settings_test foundation_settings_test.cc)
kav_test(foundation_drop_file_test foundation_drop_file_test.cc)
kav_test(foundation_host_records_test foundation_host_records_test.cc)
kav_test(foundation_area_caches_test foundation_area_caches_test.cc)
kav_test(foundation_path_lookup_test foundation_path_lookup_test.cc)
kav_test(foundation_del_test foundation_del_test.cc)
kav_test(foundation_dir_test foundation_dir_test.cc)
kav_test(foundation_copy_test foundation_copy_test.cc)
kav_test(foundation_console_test foundation_console_test.cc)
