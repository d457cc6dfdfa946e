# krcheck: its rules, its read of KAVREN.CFG against the programs' own, and
# the built program on boards from the board builder, in both its forms,
# the JSON checked against its schema.
kav_test(krcheck_test tools/krcheck/program_test.cc LIBS krchecklib kavboard)
add_dependencies(krcheck_test krcheck kavren krlv)  # the end-to-end cases run the programs
find_package(Python3 REQUIRED COMPONENTS Interpreter)
target_compile_definitions(krcheck_test PRIVATE
  PYTHON3_BIN="${Python3_EXECUTABLE}"
  SCHEMA_CHECK="${CMAKE_CURRENT_LIST_DIR}/schema_check.py"
  KRCHECK_SCHEMA="${PROJECT_SOURCE_DIR}/docs/krcheck.schema.json")
