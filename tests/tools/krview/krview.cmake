# krview: the pages and pictures it makes of screens.
kav_test(krview_test tools/krview/program_test.cc LIBS krviewlib PNG::PNG PkgConfig::VTERM)
add_dependencies(krview_test krview)
# The HTML pages, checked in headless Chromium over the demo board.
kav_test(krview_html_test tools/krview/html_test.cc LIBS krviewlib PNG::PNG)
add_dependencies(krview_html_test krview mkboard kavren krlv)
# The writer and the whole-file replacement krview writes its files with.
kav_test(krview_output_files_test tools/krview/output_files_test.cc)
