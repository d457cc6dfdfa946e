find_package(PNG REQUIRED)
kav_test(krview_test krview_test.cc LIBS krviewlib PNG::PNG)
add_dependencies(krview_test krview)
