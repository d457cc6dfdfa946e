# dos/: path lookup and its name index, DEL, DIR and COPY.
kav_test(dos_path_lookup_test dos/path_lookup_test.cc)
kav_test(dos_del_command_test dos/del_command_test.cc)
kav_test(dos_dir_command_test dos/dir_command_test.cc)
kav_test(dos_copy_command_test dos/copy_command_test.cc)
kav_test(dos_name_index_test dos/name_index_test.cc)
