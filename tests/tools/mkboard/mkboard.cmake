kav_test(mkboard_test tools/mkboard/program_test.cc LIBS kavboard)
add_dependencies(mkboard_test mkboard)  # one test runs the mkboard program
