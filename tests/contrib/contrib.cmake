# contrib/: the systemd units pass systemd-analyze verify, start no shell,
# and the template service's commands, expanded from a board's conf file,
# refresh a changed demo board's caches and level lists.
add_test(NAME contrib_units
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/units_test.sh ${PROJECT_SOURCE_DIR}/contrib
          ${CMAKE_BINARY_DIR}/bin ${PROJECT_SOURCE_DIR}/demo/board.txt)
