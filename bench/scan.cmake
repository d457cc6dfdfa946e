# scan_bench: the file list count alone over lists held in memory (no read
# copy), best and median over the runs and the time a line. Build a board
# with mkboard --synthetic, then from a Release build:
#   taskset -c 2 build-rel/bin/scan_bench BOARD/C/LISTS [--runs N]
add_executable(scan_bench scan_bench.cc)
target_link_libraries(scan_bench PRIVATE kavren_run)
