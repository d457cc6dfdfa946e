# lists_bench: the caller run and the level run timed on synthetic boards of
# 1,000 and 10,000 conferences and areas (median wall time, peak RSS, write
# calls per KiB of screen). Run it from a Release build:
#   build-bench/bin/lists_bench [--sizes 1000,10000] [--runs 7] [--lines 40]
add_executable(lists_bench lists_bench.cc measured_run.cc run_series.cc)
target_compile_definitions(lists_bench PRIVATE
  KAVREN_BIN="$<TARGET_FILE:kavren>"
  KRLV_BIN="$<TARGET_FILE:krlv>"
  MKBOARD_BIN="$<TARGET_FILE:mkboard>")
add_dependencies(lists_bench kavren krlv mkboard)
