# Installation: the four programs in bin, the man pages (gzipped, as Debian
# wants them) in their sections, bash completion for the four programs, and
# under share/doc/kavren the DOS guides KAVREN.DOC and KRLV.DOC that the
# failure message names, the sysop's guide, the copyright file and the
# changelog (both kept in debian/), and under share/doc/kavren/examples the
# sample KAVREN.CFG and the scheduling files of contrib/.
# Each program's folder brings the install rule of its program.
include(GNUInstallDirs)

set(KAVREN_TOP ${CMAKE_CURRENT_LIST_DIR}/..)
set(KAVREN_GZ_DIR ${CMAKE_BINARY_DIR}/gz)
find_program(KAVREN_GZIP gzip REQUIRED)

# Compresses SOURCE into the build tree as NAME.gz with gzip -9n (no name
# or time stamp inside, so the same source always gives the same bytes),
# and appends the result to the list named by OUT.
function(kavren_gzip source name out)
  set(target ${KAVREN_GZ_DIR}/${name}.gz)
  add_custom_command(OUTPUT ${target}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KAVREN_GZ_DIR}
    COMMAND sh -c "\"$1\" -9n -c \"$2\" > \"$3\"" sh ${KAVREN_GZIP} ${source} ${target}
    DEPENDS ${source}
    VERBATIM)
  set(${out} ${${out}} ${target} PARENT_SCOPE)
endfunction()

set(KAVREN_GZ_FILES)
foreach(page kavren.1 krlv.1 krview.1 krcheck.1 kavren.cfg.5)
  kavren_gzip(${KAVREN_TOP}/man/${page} ${page} KAVREN_GZ_FILES)
  string(REGEX REPLACE ".*\\.([0-9])$" "\\1" section ${page})
  install(FILES ${KAVREN_GZ_DIR}/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endforeach()

set(KAVREN_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/kavren)
kavren_gzip(${KAVREN_TOP}/debian/changelog changelog KAVREN_GZ_FILES)
install(FILES ${KAVREN_GZ_DIR}/changelog.gz DESTINATION ${KAVREN_DOC_DIR})
add_custom_target(kavren_gzipped_docs ALL DEPENDS ${KAVREN_GZ_FILES})

install(FILES
  ${KAVREN_TOP}/docs/KAVREN.DOC
  ${KAVREN_TOP}/docs/KRLV.DOC
  ${KAVREN_TOP}/docs/sysop-guide.md
  ${KAVREN_TOP}/debian/copyright
  DESTINATION ${KAVREN_DOC_DIR})
install(FILES ${KAVREN_TOP}/docs/KAVREN.CFG.sample DESTINATION ${KAVREN_DOC_DIR}/examples)
install(DIRECTORY ${KAVREN_TOP}/contrib/ DESTINATION ${KAVREN_DOC_DIR}/examples)

foreach(program kavren krlv krview krcheck)
  install(FILES ${KAVREN_TOP}/completion/${program}
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/bash-completion/completions)
endforeach()
