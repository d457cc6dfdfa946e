# krcheck_bench: `krcheck` against `kavren UPDATE` on the same synthetic
# board (100,000 areas by default), and on a board whose FAREA.DAT and
# MCONF.DAT are sparse files of a million records: best and median wall
# time, their ratio, and peak RSS. Run it from a Release build:
#   build-rel/bin/krcheck_bench [--areas N] [--sparse N] [--runs N] [--dir PATH] [--krcheck PATH]
add_executable(krcheck_bench krcheck_bench.cc measured_run.cc option_pairs.cc run_series.cc)
target_link_libraries(krcheck_bench PRIVATE kavcore)
target_compile_definitions(krcheck_bench PRIVATE
  KAVREN_BIN="$<TARGET_FILE:kavren>"
  KRCHECK_BIN="$<TARGET_FILE:krcheck>"
  MKBOARD_BIN="$<TARGET_FILE:mkboard>")
add_dependencies(krcheck_bench kavren krcheck mkboard)
