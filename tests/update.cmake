# The update run: counting rules, field scanner, run and caches (unit), and
# the built kavren end to end.
kav_test(update_unit_test
  ${CMAKE_CURRENT_LIST_DIR}/update_count_rules_test.cc
  ${CMAKE_CURRENT_LIST_DIR}/update_field_scanner_test.cc
  ${CMAKE_CURRENT_LIST_DIR}/update_list_count_pool_test.cc
  ${CMAKE_CURRENT_LIST_DIR}/update_run_test.cc
  ${CMAKE_CURRENT_LIST_DIR}/update_fixture.cc
  LIBS kavren_run)

kav_test(update_end_to_end_test
  ${CMAKE_CURRENT_LIST_DIR}/update_end_to_end_test.cc
  ${CMAKE_CURRENT_LIST_DIR}/update_fixture.cc)
add_dependencies(update_end_to_end_test kavren)
