find_package(PNG REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(VTERM REQUIRED IMPORTED_TARGET vterm)
kav_test(krview_test krview_test.cc LIBS krviewlib PNG::PNG PkgConfig::VTERM)
add_dependencies(krview_test krview)
# The HTML pages, checked in headless Chromium over the demo board.
kav_test(krview_html_test krview_html_test.cc LIBS krviewlib PNG::PNG)
add_dependencies(krview_html_test krview mkboard kavren krlv)
# The writer and the whole-file replacement krview writes its files with.
kav_test(krview_output_files_test krview_output_files_test.cc)
