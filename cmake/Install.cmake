# What `cmake --install` (make install) puts where, in three components that are also the
# three Debian packages of `make package` (cpack in build-package, installed under /usr):
#   demos       bin/quovaintro, quovablobs and their launchers quova-intro, quova-blobs;
#               share/quova (the intro's pictures and song), menu entries, icons, metainfo
#   flightdesk  bin/flightdesk, flightdesk-accounts; the empty configuration folder
#   tools       bin/quova-capture, quova-bench, quova-make-song, quova-make-pictures
# each with its manual pages. The programs find share/quova and etc/quova from their own
# location when they run (cli/file_layout.h), so the tree works under any prefix; the
# paths here are that layout's and stay relative to the prefix chosen when installing.
# No account file is installed: the demonstration accounts are for the build tree only.
set(quova_bin bin)
set(quova_data share/quova)
set(quova_man share/man/man1)
set(quova_doc share/doc)

# The release this tree builds: its version in project(), its date in NEWS.md's first heading.
file(STRINGS ${CMAKE_SOURCE_DIR}/NEWS.md release_heading REGEX "^## " LIMIT_COUNT 1)
if(NOT release_heading MATCHES "^## ([0-9.]+) \\(([0-9]+-[0-9]+-[0-9]+)\\)$")
  message(FATAL_ERROR "NEWS.md: the first release heading must read \"## VERSION (YYYY-MM-DD)\"")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "NEWS.md's newest release is ${CMAKE_MATCH_1}, the project's version ${PROJECT_VERSION}")
endif()
set(RELEASE_DATE ${CMAKE_MATCH_2})

set(QUOVA_PACKAGE_MAINTAINER "Quova packagers <packagers@quova.invalid>" CACHE STRING
    "Maintainer of the Debian packages, \"Name <address>\"")
set(QUOVA_HOMEPAGE "https://quova.invalid/" CACHE STRING
    "Where the project is published, ending in /; its docs/ folder serves the screenshots")

set(generated ${CMAKE_BINARY_DIR}/install)

# A file compressed as Debian wants it: the most, with no name or time in the header.
function(quova_gzip source target)
  execute_process(COMMAND gzip -9nc ${source} OUTPUT_FILE ${target} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip ${source} failed")
  endif()
endfunction()

# quova_manual(<page> <installed name> <component> [ALIASES <name>...])
# install/man/<page>.1.in with the version and release date, compressed, under its
# installed name; each alias a link to it.
function(quova_manual page name component)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "ALIASES")
  configure_file(${CMAKE_SOURCE_DIR}/install/man/${page}.1.in ${generated}/man/${name}.1 @ONLY)
  quova_gzip(${generated}/man/${name}.1 ${generated}/man/${name}.1.gz)
  install(FILES ${generated}/man/${name}.1.gz DESTINATION ${quova_man} COMPONENT ${component})
  foreach(alias IN LISTS arg_ALIASES)
    file(CREATE_LINK ${name}.1.gz ${generated}/man/${alias}.1.gz SYMBOLIC)
    install(FILES ${generated}/man/${alias}.1.gz DESTINATION ${quova_man} COMPONENT ${component})
  endforeach()
endfunction()

# quova_install_program(<target> <component> [<installed name>])
# A program in bin/, under its target's name or another. When stripping is asked for
# (cmake --install --strip, and the packages), it loses what Debian's own packages lose:
# its symbols, and the compiler's notes in .comment and .note.
function(quova_install_program target component)
  set(name ${target})
  if(ARGC GREATER 2)
    set(name ${ARGV2})
  endif()
  install(PROGRAMS $<TARGET_FILE:${target}> DESTINATION ${quova_bin} RENAME ${name} COMPONENT ${component})
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
                  execute_process(COMMAND ${CMAKE_STRIP} --remove-section=.comment --remove-section=.note
                                          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${quova_bin}/${name}\"
                                  COMMAND_ERROR_IS_FATAL ANY)
                endif()"
          COMPONENT ${component})
endfunction()

# The demos.
quova_install_program(quovaintro demos)
quova_install_program(quovablobs demos)
install(FILES
          quovaintro/data/invites.jpg quovaintro/data/glim1.jpg quovaintro/data/glim2.jpg
          quovaintro/data/glim3.jpg quovaintro/data/scroller.jpg quovaintro/data/quova.mod
        DESTINATION ${quova_data} COMPONENT demos)
foreach(launcher IN ITEMS quova-intro:quovaintro quova-blobs:quovablobs)
  string(REPLACE ":" ";" pair ${launcher})
  list(GET pair 0 LAUNCHER)
  list(GET pair 1 PROGRAM)
  configure_file(install/launcher.in ${generated}/${LAUNCHER} @ONLY)
  install(PROGRAMS ${generated}/${LAUNCHER} DESTINATION ${quova_bin} COMPONENT demos)
  install(FILES install/${LAUNCHER}.desktop DESTINATION share/applications COMPONENT demos)
  install(FILES install/icons/${LAUNCHER}.svg DESTINATION share/icons/hicolor/scalable/apps COMPONENT demos)
  configure_file(install/${LAUNCHER}.metainfo.xml.in ${generated}/${LAUNCHER}.metainfo.xml @ONLY)
  install(FILES ${generated}/${LAUNCHER}.metainfo.xml DESTINATION share/metainfo COMPONENT demos)
  quova_manual(${PROGRAM} ${PROGRAM} demos ALIASES ${LAUNCHER})
endforeach()

# flightdesk. Its configuration folder is /etc/quova for the prefix /usr, else the
# prefix's etc/quova, decided when installing, as the installed program decides it.
quova_install_program(flightdesk flightdesk)
quova_install_program(flightdesk-accounts flightdesk)
install(CODE "if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
                set(config_folder /etc/quova)
              else()
                set(config_folder \${CMAKE_INSTALL_PREFIX}/etc/quova)
              endif()
              file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${config_folder}\")"
        COMPONENT flightdesk)
quova_manual(flightdesk flightdesk flightdesk)
quova_manual(flightdesk-accounts flightdesk-accounts flightdesk)

# The tools, under the project's prefix.
# The benchmark suite only when it is built (QUOVA_BENCH, always with the tests).
set(quova_tools capture make-song make-pictures)
if(QUOVA_BENCH)
  list(APPEND quova_tools bench)
endif()
foreach(tool IN LISTS quova_tools)
  quova_install_program(${tool} tools quova-${tool})
  quova_manual(${tool} quova-${tool} tools)
endforeach()

# Each package's documents: the machine-readable copyright, the release's entry in the
# Debian changelog, and what is new.
set(PACKAGE_VERSION ${PROJECT_VERSION}-1)
set(MAINTAINER ${QUOVA_PACKAGE_MAINTAINER})
execute_process(COMMAND date -u -R -d ${RELEASE_DATE} OUTPUT_VARIABLE CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE)
foreach(component IN ITEMS demos flightdesk tools)
  set(PACKAGE quova-${component})
  configure_file(install/debian/changelog.in ${generated}/${PACKAGE}/changelog.Debian @ONLY)
  quova_gzip(${generated}/${PACKAGE}/changelog.Debian ${generated}/${PACKAGE}/changelog.Debian.gz)
  quova_gzip(${CMAKE_SOURCE_DIR}/NEWS.md ${generated}/${PACKAGE}/NEWS.md.gz)
  install(FILES install/debian/copyright ${generated}/${PACKAGE}/changelog.Debian.gz
                ${generated}/${PACKAGE}/NEWS.md.gz
          DESTINATION ${quova_doc}/${PACKAGE} COMPONENT ${component})
  # For the packages (prefix /usr) only: they are built from the project's own tree and not
  # uploaded to Debian's archive, so their first release closes no "intent to package" bug.
  if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    file(WRITE ${generated}/${PACKAGE}/lintian-overrides "${PACKAGE}: initial-upload-closes-no-bugs\n")
    install(FILES ${generated}/${PACKAGE}/lintian-overrides DESTINATION share/lintian/overrides
            RENAME ${PACKAGE} COMPONENT ${component})
  endif()
endforeach()

include(cmake/Packages.cmake)

if(BUILD_TESTING)
  add_test(NAME install.two_prefixes
           COMMAND ${CMAKE_SOURCE_DIR}/install/tests/two_prefixes.sh ${CMAKE_BINARY_DIR}
                   ${CMAKE_BINARY_DIR}/install-test)
  # Each run has an X server of its own; starting them one at a time keeps their numbers apart.
  quova_test(window_identity_tests install/tests/window_identity_test.cpp
    LINK testing_programs PkgConfig::PNG
    RUNS quovaintro quovablobs
    DISCOVERY PROPERTIES LABELS real-window RESOURCE_LOCK private-screens)
  target_compile_definitions(window_identity_tests PRIVATE
    QUOVAINTRO_PATH="$<TARGET_FILE:quovaintro>" QUOVABLOBS_PATH="$<TARGET_FILE:quovablobs>"
    INSTALL_DIR="${CMAKE_SOURCE_DIR}/install" SHIPPED_DATA_DIR="${QUOVA_DATA_DIR}")
endif()
