# lists_bench: the caller run and `krlv 30` on synthetic boards of 10,000
# and 100,000 conferences and areas, each against bench_floor (reading the
# run's inputs, writing as many bytes), interleaved: medians, ratio, peak
# RSS. Run it from a Release build:
#   build-rel/bin/lists_bench [--sizes 10000,100000] [--runs 9] [--kavren PATH] [--krlv PATH]
add_executable(bench_floor floor_io.cc)
add_executable(lists_bench lists_bench.cc measured_run.cc option_pairs.cc run_series.cc)
target_compile_definitions(lists_bench PRIVATE
  KAVREN_BIN="$<TARGET_FILE:kavren>"
  KRLV_BIN="$<TARGET_FILE:krlv>"
  MKBOARD_BIN="$<TARGET_FILE:mkboard>"
  FLOOR_BIN="$<TARGET_FILE:bench_floor>")
add_dependencies(lists_bench kavren krlv mkboard bench_floor)
# Like cat, the floor loads the C library only.
if(NOT KAVREN_SANITIZE)
  target_link_options(bench_floor PRIVATE -static-libstdc++ -static-libgcc)
endif()
