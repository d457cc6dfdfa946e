# Release builds of the two board programs link the C++ runtime (libstdc++
# and libgcc) into the program: most of a short run's start-up is otherwise
# the dynamic loader resolving libstdc++'s symbols, and every caller's logon
# pays it. Neither program looks up users, groups or hosts (nothing that
# needs NSS, which a static C library cannot load), so they are linked fully
# statically. Builds under the sanitizers link as before: the sanitizer
# runtimes need the dynamic loader.
set(KAVREN_STATIC_PROGRAMS kavren krlv)
if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$" AND NOT KAVREN_SANITIZE)
  foreach(program ${KAVREN_STATIC_PROGRAMS})
    if(TARGET ${program})
      target_link_options(${program} PRIVATE -static -static-libstdc++ -static-libgcc)
    endif()
  endforeach()
endif()
