# Many nodes, many runs, hostile files: the host's temporaries, name index,
# input checks and update lock; the built programs run side by side, killed,
# and fed links, FIFOs and terminal sequences; krlv --into.
kav_test(host_temporary_file_test host_temporary_file_test.cc)
kav_test(host_name_index_test host_name_index_test.cc)
kav_test(host_input_open_test host_input_open_test.cc)
kav_test(host_directory_lock_test host_directory_lock_test.cc)
kav_test(host_console_text_test host_console_text_test.cc)
