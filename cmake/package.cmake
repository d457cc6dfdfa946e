# The Debian package, built by `cpack -G DEB` in a build directory. Its
# dependencies come from dpkg-shlibdeps (Debian package dpkg-dev) reading
# the installed programs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kavren)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "ANSI conference and file area lists for TriBBS boards")
set(CPACK_PACKAGE_DESCRIPTION
    "kavren builds a caller's message conference and file area lists at logon,
krlv the same lists for one security level; krcheck shows how both read a
board's set-up, and krview shows a list screen as a caller sees it.")
set(CPACK_PACKAGE_CONTACT "Kavren maintainers <maintainers@example.org>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Kavren maintainers <maintainers@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The package installs under the build's own prefix, so that the path of the
# guides that the programs name in their cause line (product_identity.h) is
# where the package puts them. Build the package with
# -DCMAKE_INSTALL_PREFIX=/usr, as tools/check-deb does.
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
include(CPack)
