# The counting rules of the update run: fast field scanner against the plain
# item read, with both the file list and the listing rule.
kav_fuzzer(count_rules_fuzz ${CMAKE_CURRENT_LIST_DIR}/count_rules_fuzz.cc
  ${PROJECT_SOURCE_DIR}/tests/support/reference_fields.cc)
target_include_directories(count_rules_fuzz PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(count_rules_fuzz PRIVATE kavren_run)
