# Installation: the four programs in bin, the man pages in their sections,
# and the sample KAVREN.CFG with the scheduling files under share/doc.
# Each program's folder brings the install rule of its program.
include(GNUInstallDirs)

set(KAVREN_MAN_DIR ${CMAKE_CURRENT_LIST_DIR}/../man)
install(FILES
  ${KAVREN_MAN_DIR}/kavren.1
  ${KAVREN_MAN_DIR}/krlv.1
  ${KAVREN_MAN_DIR}/krview.1
  ${KAVREN_MAN_DIR}/krcheck.1
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${KAVREN_MAN_DIR}/kavren.cfg.5 DESTINATION ${CMAKE_INSTALL_MANDIR}/man5)

set(KAVREN_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/kavren)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/../docs/KAVREN.CFG.sample DESTINATION ${KAVREN_DOC_DIR})
foreach(doc docs/sysop-guide.md)
  if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/../${doc})
    install(FILES ${CMAKE_CURRENT_LIST_DIR}/../${doc} DESTINATION ${KAVREN_DOC_DIR})
  endif()
endforeach()
if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/../contrib)
  install(DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/../contrib/ DESTINATION ${KAVREN_DOC_DIR}/contrib)
endif()
