# The three Debian packages made from the install components (make package: cpack in
# build-package, prefix /usr): quova-demos, quova-flightdesk and quova-tools, each with
# the libraries its own programs link as dependencies, and nothing more.
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL demos flightdesk tools)
set(CPACK_PACKAGE_NAME quova)
set(CPACK_PACKAGE_VENDOR "The Quova developers")
# CPack's own default summary: with it, each package's summary is the first line of its
# description below, not the project's one summary put before it.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_PROJECT_NAME} built using CMake")
set(CPACK_PACKAGE_CONTACT ${QUOVA_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)  # cmake/Install.cmake says how
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # quova-demos_VERSION-1_amd64.deb
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${QUOVA_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

set(CPACK_DEBIAN_DEMOS_PACKAGE_NAME quova-demos)
set(CPACK_DEBIAN_DEMOS_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_DEMOS_DESCRIPTION "software-rendered intro with module music, and a metaball demo
quovaintro plays a full-screen 800 x 600 intro to its own module song: wipes
and fades, a fan of crossing lines, a chain of blobs, a pulsing cross-fade, a
wobbling picture, an iris onto six spinning cubes and an endless scroller.
quovablobs shows ten bobbing metaballs in shades of blue. Every pixel is
computed by the programs; full screen keeps the desktop's resolution and
scales with crisp pixels. Menu entries start both.")

set(CPACK_DEBIAN_FLIGHTDESK_PACKAGE_NAME quova-flightdesk)
set(CPACK_DEBIAN_FLIGHTDESK_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_FLIGHTDESK_DESCRIPTION "console for booking agents selling seats on four flights
flightdesk lets a booking agent log in and sell seats on four fixed flights:
register a passenger on the lowest free seat, see the passenger's flights and
their cost, page through the flights. flightdesk-accounts makes the agents'
accounts, storing each password as an Argon2id hash. No account is installed:
the administrator makes the first one in /etc/quova/accounts.conf.")

set(CPACK_DEBIAN_TOOLS_PACKAGE_NAME quova-tools)
set(CPACK_DEBIAN_TOOLS_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_TOOLS_DESCRIPTION "frame capture, videos and benchmarks for the Quova demos
quova-capture renders chosen frames of the Quova demos without a window and
prints a hash of each, writes them as PNG pictures or contact sheets, or
writes a demo as a video file with its music. quova-bench times a frame of
each of the intro's phases. quova-make-pictures and quova-make-song make the
intro's pictures and song from code.")
# quova-make-pictures letters the pictures in the DejaVu fonts; quova-capture and
# quova-bench render the intro from the demos' installed data.
set(CPACK_DEBIAN_TOOLS_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-dejavu-extra, quova-demos (= ${PROJECT_VERSION}-1)")

include(CPack)
