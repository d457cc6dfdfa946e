# host/: path lookup, DEL, DIR, COPY, the console, the files, and directory
# texts holding shell syntax in the commands and the built programs.
kav_test(host_path_lookup_test host_path_lookup_test.cc)
kav_test(host_directory_names_test host_directory_names_test.cc)
kav_test(host_del_command_test host_del_command_test.cc)
kav_test(host_dir_command_test host_dir_command_test.cc LIBS kavren_run)
kav_test(host_copy_command_test host_copy_command_test.cc)
kav_test(host_console_test host_console_test.cc)
kav_test(host_files_test host_files_test.cc)
kav_test(host_shell_syntax_test host_shell_syntax_test.cc)
add_dependencies(host_shell_syntax_test kavren krlv)
kav_test(host_read_modes_test host_read_modes_test.cc)
