# Every program is a dynamically linked position-independent executable, so
# that security fixes of the C and C++ libraries reach it and its addresses
# are randomised: the programs read texts that callers control.
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# A Release build is compiled and linked with the flags the Debian package
# is built with (dpkg-buildflags with all hardening features: stack
# protector, fortified functions, relro, immediate binding), in place of
# CMake's own -O3, so the benchmarks measure what is shipped. The package
# itself (debian/rules) builds with type None and gets the same flags from
# debhelper. The sanitizers do not mix with fortified functions, so a
# sanitized build keeps CMake's flags.
if(CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT KAVREN_SANITIZE)
  find_program(KAVREN_DPKG_BUILDFLAGS dpkg-buildflags)
  if(NOT KAVREN_DPKG_BUILDFLAGS)
    message(FATAL_ERROR "A Release build takes its flags from dpkg-buildflags (Debian package dpkg-dev)")
  endif()
  # kavren_buildflag(NAME OUT): one flag set of dpkg-buildflags, asked in
  # the source tree, so its file-prefix map strips the same folder as the
  # package build's.
  function(kavren_buildflag name out)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              ${KAVREN_DPKG_BUILDFLAGS} --get ${name}
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
    set(${out} "${flags}" PARENT_SCOPE)
  endfunction()
  kavren_buildflag(CFLAGS KAVREN_CFLAGS)
  kavren_buildflag(CXXFLAGS KAVREN_CXXFLAGS)
  kavren_buildflag(CPPFLAGS KAVREN_CPPFLAGS)
  kavren_buildflag(LDFLAGS KAVREN_LDFLAGS)
  set(CMAKE_CXX_FLAGS_RELEASE "${KAVREN_CXXFLAGS} ${KAVREN_CPPFLAGS}")
  # The benchmarks' floor is C, built the same way.
  set(CMAKE_C_FLAGS_RELEASE "${KAVREN_CFLAGS} ${KAVREN_CPPFLAGS}")
  set(CMAKE_EXE_LINKER_FLAGS_RELEASE "${KAVREN_LDFLAGS}")
  set(CMAKE_SHARED_LINKER_FLAGS_RELEASE "${KAVREN_LDFLAGS}")
endif()
