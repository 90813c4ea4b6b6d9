# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (g++-mingw-w64-x86-64).
# The -posix compilers: the default win32-thread variant of g++ 12 has no std::thread or
# std::mutex. QUOVA_WINDOWS_DEPS is the prefix scripts/build-windows-deps made; the
# dependencies' own builds use this file too, with their install prefix there.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# try_compile projects read this file too and need the prefix.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUOVA_WINDOWS_DEPS)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${QUOVA_WINDOWS_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every program imports Windows' own DLLs only: the C++ runtime, libgcc and winpthreads are
# linked in, and -static makes the linker take lib*.a before lib*.dll.a.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# pkg-config reads the dependencies' files and MinGW's own (zlib's), never the build
# machine's.
if(QUOVA_WINDOWS_DEPS)
  set(ENV{PKG_CONFIG_LIBDIR} "${QUOVA_WINDOWS_DEPS}/lib/pkgconfig:/usr/x86_64-w64-mingw32/lib/pkgconfig")
  set(ENV{PKG_CONFIG_PATH} "")
endif()
