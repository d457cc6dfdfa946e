# screens/: the vocabulary, the rows and the list writers; the list screens
# of both programs played into a terminal emulator (libvterm) as a caller
# sees them.
kav_test(screens_vocabulary_test screens_vocabulary_test.cc)
kav_test(screens_list_rows_test screens_list_rows_test.cc)
kav_test(screens_area_view_test screens_area_view_test.cc)
kav_test(screens_list_writers_test screens_list_writers_test.cc)
find_package(PkgConfig REQUIRED)
pkg_check_modules(VTERM REQUIRED IMPORTED_TARGET vterm)
kav_test(screens_render_e2e_test screens_render_e2e_test.cc support/caller_terminal.cc support/board_with_caches.cc
  LIBS kavboard PkgConfig::VTERM)
add_dependencies(screens_render_e2e_test kavren krlv)
kav_test(screens_row_text_test screens_row_text_test.cc)
kav_test(screens_windowed_lists_test screens_windowed_lists_test.cc)
