# update_bench: `kavren UPDATE` against `wc -l` over the same file lists of a
# synthetic board (200 areas of 20,000 entries by default): best and median
# wall time, their ratio, and peak RSS, on one, two and all CPUs. Run it from a Release build:
#   build-rel/bin/update_bench [--areas N] [--lines N] [--runs N] [--dir PATH]
add_executable(update_bench update_bench.cc measured_run.cc option_pairs.cc run_series.cc)
target_link_libraries(update_bench PRIVATE kavcore)
target_compile_definitions(update_bench PRIVATE
  KAVREN_BIN="$<TARGET_FILE:kavren>"
  MKBOARD_BIN="$<TARGET_FILE:mkboard>")
add_dependencies(update_bench kavren mkboard)
