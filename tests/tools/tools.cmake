# The tree: the operating system is reached through host/ only, and the
# check of that finds what is planted to break it.
add_test(NAME host_is_the_only_door COMMAND ${PROJECT_SOURCE_DIR}/tools/check-host-door)
add_test(NAME host_door_finds_planted_calls
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/host_door_test.sh ${PROJECT_SOURCE_DIR}/tools/check-host-door)
