# support/: the shared test helpers that can themselves be wrong.
kav_test(support_expect_failure_test support/expect_failure_test.cc)
kav_test(support_run_program_test support/run_program_test.cc)
