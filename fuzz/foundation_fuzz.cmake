# The foundation's readers: the item read of KAVREN.CFG and the file lists,
# and the drop file reader.
kav_fuzzer(item_read_fuzz ${CMAKE_CURRENT_LIST_DIR}/item_read_fuzz.cc)
kav_fuzzer(drop_file_fuzz ${CMAKE_CURRENT_LIST_DIR}/drop_file_fuzz.cc)
