# The Windows build: cross-compiled with MinGW-w64 (cmake/mingw-w64-x86_64.cmake) against
# the static libraries scripts/build-windows-deps made, its programs and tests run here under
# Wine.

# CMake's Windows platform module sets these after the toolchain file is read. Static
# archives only: libz.dll.a, found first otherwise, would make a program import zlib1.dll.
set(CMAKE_FIND_LIBRARY_PREFIXES lib)
set(CMAKE_FIND_LIBRARY_SUFFIXES .a)

# GCC does not align the Win64 stack to 32 bytes for the AVX2 registers it spills there, yet
# would spill them with aligned moves; the assembler makes every aligned vector move an
# unaligned one, which costs nothing on aligned data.
add_compile_options(-Wa,-muse-unaligned-vector-move)

# quova_static_package(<name> <module>): PkgConfig::<name> for a static library, linking what
# the library itself needs too (pkg-config --static).
function(quova_static_package name module)
  pkg_check_modules(${name} REQUIRED IMPORTED_TARGET GLOBAL ${module})
  set_target_properties(PkgConfig::${name} PROPERTIES
    INTERFACE_LINK_LIBRARIES "${${name}_STATIC_LIBRARIES}"
    INTERFACE_LINK_DIRECTORIES "${${name}_STATIC_LIBRARY_DIRS}"
    INTERFACE_LINK_OPTIONS "${${name}_STATIC_LDFLAGS_OTHER}")
endfunction()

# SDL's pkg-config file renames main to SDL_main and links SDL2main's WinMain, which would
# call it, into every program that uses SDL; the layer keeps its own main (SDL_MAIN_HANDLED)
# and the programs choose their subsystem themselves (-mwindows goes too).
function(quova_sdl_package)
  quova_static_package(SDL2 sdl2)
  set(libraries ${SDL2_STATIC_LIBRARIES})
  list(REMOVE_ITEM libraries mingw32 SDL2main)
  set(options ${SDL2_STATIC_LDFLAGS_OTHER})
  list(REMOVE_ITEM options -mwindows)
  set(flags ${SDL2_STATIC_CFLAGS_OTHER})
  list(REMOVE_ITEM flags -Dmain=SDL_main)
  set_target_properties(PkgConfig::SDL2 PROPERTIES
    INTERFACE_LINK_LIBRARIES "${libraries}"
    INTERFACE_LINK_OPTIONS "${options}"
    INTERFACE_COMPILE_OPTIONS "${flags}"
    INTERFACE_COMPILE_DEFINITIONS SDL_MAIN_HANDLED)
endfunction()

# Programs and tests run through Wine's 64-bit loader, in a Wine prefix of the build's own,
# never the user's ~/.wine; CTest and test discovery use it as the emulator.
set(QUOVA_WINE /usr/lib/wine/wine64 CACHE FILEPATH "Wine's loader for 64-bit programs")
set(QUOVA_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.in ${CMAKE_BINARY_DIR}/wine-run @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                                WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)
