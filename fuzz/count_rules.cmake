# The counting rules of the update run: fast field scanner against the plain
# item read, with both the file list and the listing rule.
kav_fuzzer(count_rules_fuzz ${CMAKE_CURRENT_LIST_DIR}/count_rules_fuzz.cc)
