# completion/: the bash completion of the four programs, loaded into bash
# and asked for the words of a few command lines.
add_test(NAME completion COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/completion_test.sh ${PROJECT_SOURCE_DIR}/completion)
