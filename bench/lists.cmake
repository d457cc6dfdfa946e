# lists_bench: the caller run and `krlv 30` on synthetic boards of 10,000
# and 100,000 conferences and areas, each against bench_floor (the run's
# exact reads, then its outputs deleted and created anew), interleaved and
# pinned to the same CPUs: medians, ratio, goal, peak RSS. Run it from a
# Release build:
#   build-rel/bin/lists_bench [--sizes 10000,100000] [--runs 9] [--cpus N] [--kavren PATH] [--krlv PATH]
# bench_floor is C and built like the programs, so that it loads no more
# than the C library.
add_executable(bench_floor floor_io.c)
add_executable(lists_bench lists_bench.cc measured_run.cc option_pairs.cc run_series.cc floor_command.cc)
target_include_directories(lists_bench PRIVATE ${CMAKE_SOURCE_DIR})
target_compile_definitions(lists_bench PRIVATE
  KAVREN_BIN="$<TARGET_FILE:kavren>"
  KRLV_BIN="$<TARGET_FILE:krlv>"
  MKBOARD_BIN="$<TARGET_FILE:mkboard>"
  FLOOR_BIN="$<TARGET_FILE:bench_floor>")
add_dependencies(lists_bench kavren krlv mkboard bench_floor)
