# The list screens played into a terminal emulator (libvterm) as a caller
# sees them.
find_package(PkgConfig REQUIRED)
pkg_check_modules(VTERM REQUIRED IMPORTED_TARGET vterm)
kav_test(render_e2e_test render_e2e_test.cc render_terminal.cc level_board.cc LIBS kavboard PkgConfig::VTERM)
