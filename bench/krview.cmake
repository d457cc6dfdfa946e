# krview_bench: krview --html and the plain-text view on screens made of
# nothing but line feeds or nothing but @MORE@, at growing sizes, with wall
# time and peak memory. Run it from a Release build:
#   build-rel/bin/krview_bench [--sizes 1,4,16] [--runs 3] [--dir PATH] [--krview PATH]
add_executable(krview_bench krview_bench.cc measured_run.cc option_pairs.cc)
target_compile_definitions(krview_bench PRIVATE KRVIEW_BIN="$<TARGET_FILE:krview>")
add_dependencies(krview_bench krview)
