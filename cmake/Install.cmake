# What `cmake --install` (make install) puts where, and the Debian package made from it
# (make package: cpack in build-package, installed under /usr).
#   bin/                 the programs, the tools, and the launchers quova-intro and quova-blobs
#   share/quova/         the intro's pictures and song; the launchers start the demos there
#   share/applications/  menu entries for both demos, with icons in share/icons
#   share/man/man1/      a manual page for every program
#   SYSCONFDIR/quova/    accounts.conf, the delivered demonstration accounts (/etc/quova)
set(quova_data_folder ${CMAKE_INSTALL_FULL_DATADIR}/quova)
set(quova_account_file ${CMAKE_INSTALL_FULL_SYSCONFDIR}/quova/accounts.conf)

# The benchmark suite only when it is built (QUOVA_BENCH, always with the tests).
set(quova_programs quovaintro quovablobs flightdesk flightdesk-accounts capture make-song make-pictures)
if(QUOVA_BENCH)
  list(APPEND quova_programs bench)
endif()
install(TARGETS ${quova_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES
          quovaintro/data/invites.jpg quovaintro/data/glim1.jpg quovaintro/data/glim2.jpg
          quovaintro/data/glim3.jpg quovaintro/data/scroller.jpg quovaintro/data/quova.mod
        DESTINATION ${CMAKE_INSTALL_DATADIR}/quova)

foreach(launcher IN ITEMS quova-intro:quovaintro quova-blobs:quovablobs)
  string(REPLACE ":" ";" pair ${launcher})
  list(GET pair 0 LAUNCHER)
  list(GET pair 1 PROGRAM)
  set(DATA_FOLDER ${quova_data_folder})
  set(BIN_FOLDER ${CMAKE_INSTALL_FULL_BINDIR})
  configure_file(install/launcher.in ${CMAKE_BINARY_DIR}/install/${LAUNCHER} @ONLY)
  install(PROGRAMS ${CMAKE_BINARY_DIR}/install/${LAUNCHER} DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES install/${LAUNCHER}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES install/icons/${LAUNCHER}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  # The launcher's manual page is its program's.
  file(WRITE ${CMAKE_BINARY_DIR}/install/man/${LAUNCHER}.1 ".so man1/${PROGRAM}.1\n")
  install(FILES ${CMAKE_BINARY_DIR}/install/man/${LAUNCHER}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

set(DATA_FOLDER ${quova_data_folder})
set(ACCOUNT_FILE ${quova_account_file})
foreach(page IN LISTS quova_programs)
  configure_file(install/man/${page}.1.in ${CMAKE_BINARY_DIR}/install/man/${page}.1 @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/install/man/${page}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()

# The delivered accounts, where an installed flightdesk looks for them. In the package a
# configuration file: an upgrade never overwrites the administrator's changes.
install(FILES flightdesk/accounts.conf DESTINATION ${CMAKE_INSTALL_FULL_SYSCONFDIR}/quova)
install(FILES LICENSE README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quova)
set(CPACK_PACKAGE_VENDOR "The Quova developers")
set(CPACK_PACKAGE_CONTACT "The Quova developers <quova@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "two demos and a flight booking console")
set(CPACK_PACKAGE_DESCRIPTION "quovaintro, a full-screen intro with module music; quovablobs, ten bobbing \
metaballs; flightdesk, a console program for selling seats on four fixed flights; and the tools that \
render their frames and make their data.")
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # quova_VERSION_amd64.deb
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# make-pictures draws its lettering in the DejaVu fonts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-dejavu-extra")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "http://localhost/quova")
file(WRITE ${CMAKE_BINARY_DIR}/install/conffiles "${quova_account_file}\n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${CMAKE_BINARY_DIR}/install/conffiles)
include(CPack)
