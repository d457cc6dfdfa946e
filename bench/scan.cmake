# scan_bench: the file list count alone over lists held in memory (no read
# copy), best and median over the runs and the time a line. Build a board
# with mkboard --synthetic, then from a Release build:
#   taskset -c 2 build-rel/bin/scan_bench BOARD/C/LISTS [--runs N] [--width W]
# (W one of best, sse2, avx2, avx512, portable: the scan path to measure;
# one this CPU lacks falls back to the next narrower).
add_executable(scan_bench scan_bench.cc)
target_link_libraries(scan_bench PRIVATE kavcore)
