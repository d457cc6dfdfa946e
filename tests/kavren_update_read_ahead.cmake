# The update run's read-ahead against a pass that takes one area after
# another, with the built kavren.
kav_test(kavren_update_read_ahead_test
  ${CMAKE_CURRENT_LIST_DIR}/kavren_update_read_ahead_test.cc
  ${CMAKE_CURRENT_LIST_DIR}/update_fixture.cc
  LIBS kavren_run)
add_dependencies(kavren_update_read_ahead_test kavren)
