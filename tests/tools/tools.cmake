# The tree: the operating system is reached through host/ only.
add_test(NAME host_is_the_only_door COMMAND ${PROJECT_SOURCE_DIR}/tools/check-host-door)
