# lookup_bench: `kavren UPDATE` on boards whose DOS list paths differ in case
# from the names on disk, against the same boards with matching case, at
# 2,000, 20,000 and 100,000 areas. Run it from a Release build:
#   build-rel/bin/lookup_bench [--sizes 2000,20000,100000] [--runs 5] [--dir PATH] [--kavren PATH]
add_executable(lookup_bench lookup_bench.cc measured_run.cc option_pairs.cc)
target_compile_definitions(lookup_bench PRIVATE
  KAVREN_BIN="$<TARGET_FILE:kavren>"
  MKBOARD_BIN="$<TARGET_FILE:mkboard>")
add_dependencies(lookup_bench kavren mkboard)
