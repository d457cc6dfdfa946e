# logon_bench: the caller run on a board of 20 conferences and 20 areas
# against bench_floor doing the same logon's least work (its exact reads,
# its screens, krwait.txt and the COM copy written), both started alike,
# many runs, on any CPU and on one.
# Run it from a Release build:
#   build-rel/bin/logon_bench [--runs 500] [--kavren PATH]
add_executable(logon_bench logon_bench.cc measured_run.cc option_pairs.cc run_series.cc floor_command.cc)
target_include_directories(logon_bench PRIVATE ${CMAKE_SOURCE_DIR})
target_compile_definitions(logon_bench PRIVATE
  KAVREN_BIN="$<TARGET_FILE:kavren>"
  MKBOARD_BIN="$<TARGET_FILE:mkboard>"
  FLOOR_BIN="$<TARGET_FILE:bench_floor>")
add_dependencies(logon_bench kavren mkboard bench_floor)
