# logon_bench: the caller run on a board of 20 conferences and 20 areas
# against /bin/true, both started alike, many runs, on any CPU and on one.
# Run it from a Release build:
#   build-rel/bin/logon_bench [--runs 500] [--kavren PATH]
add_executable(logon_bench logon_bench.cc measured_run.cc option_pairs.cc run_series.cc)
target_compile_definitions(logon_bench PRIVATE
  KAVREN_BIN="$<TARGET_FILE:kavren>"
  MKBOARD_BIN="$<TARGET_FILE:mkboard>")
add_dependencies(logon_bench kavren mkboard)
