# completion/: the bash completion of the four programs, loaded into bash
# and asked for the words of a few command lines.
add_test(NAME completion COMMAND bash ${PROJECT_SOURCE_DIR}/tests/completion_test.sh ${PROJECT_SOURCE_DIR}/completion)
