# krcheck: its rules, its read of KAVREN.CFG against the programs' own, and
# the built program on boards from the board builder.
if(TARGET krchecklib AND TARGET kavboard)
  kav_test(krcheck_test krcheck_test.cc LIBS krchecklib kavboard)
  add_dependencies(krcheck_test krcheck)  # the end-to-end cases run the program
endif()
