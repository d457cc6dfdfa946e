# Many nodes, many runs, hostile files: the host's temporaries, name index,
# input checks and update lock; the built programs run side by side, killed,
# and fed links, FIFOs and terminal sequences; krlv --into.
kav_test(host_temporary_file_test host_temporary_file_test.cc)
kav_test(host_name_index_test host_name_index_test.cc)
kav_test(host_input_open_test host_input_open_test.cc)
kav_test(host_directory_lock_test host_directory_lock_test.cc)
kav_test(host_console_text_test host_console_text_test.cc)
kav_test(kavren_safety_nodes_e2e_test kavren_safety_nodes_e2e_test.cc kavren_safety_board.cc)
add_dependencies(kavren_safety_nodes_e2e_test kavren krlv)
kav_test(kavren_safety_files_e2e_test kavren_safety_files_e2e_test.cc kavren_safety_board.cc)
add_dependencies(kavren_safety_files_e2e_test kavren krlv)
kav_test(krlv_into_e2e_test krlv_into_e2e_test.cc kavren_safety_board.cc)
add_dependencies(krlv_into_e2e_test krlv)
