# Debian's default hardening for the programs (what dpkg-buildflags gives with
# hardening=+all), with the two protections GCC 12 has and Debian 12's dpkg does not add:
# stack-clash protection and control-flow protection. The sanitizer and fuzz builds turn it
# off: fortified calls there only hide what the sanitizers are meant to report.
option(QUOVA_HARDENING "Build with Debian's hardening flags (fortify, stack protector, PIE, RELRO, BIND_NOW...)" ON)
if(NOT QUOVA_HARDENING OR NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
  return()
endif()

include(CheckPIESupported)
check_pie_supported(LANGUAGES C CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong -fstack-clash-protection -fcf-protection
                    -Wformat -Werror=format-security)
# Fortified calls need the optimiser: glibc warns, and checks nothing, at -O0.
add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
add_link_options(LINKER:-z,relro LINKER:-z,now)
