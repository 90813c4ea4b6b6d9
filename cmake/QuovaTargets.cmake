# The few ways a target of this tree is made.
#
# Headers are included by their path from the root ("display/VornGFX.h"), yet a target sees
# only the folders of the libraries it links: every library exposes its own folder through an
# include root of its own in the build tree (a folder holding one link to the source folder).
# A layer that does not link another therefore cannot include it.

# Makes <root>/<path> a link to the source tree's <path> (a folder or a file relative to the
# source root), unless it is one already.
function(quova_link_source root path)
  if(NOT IS_SYMLINK ${root}/${path})
    get_filename_component(parent ${root}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${path} ${root}/${path} SYMBOLIC)
  endif()
endfunction()

# Sets <out> to the include root through which "<folder>/..." (folder relative to the source
# root) is found, making it on first use.
function(quova_include_root folder out)
  string(REPLACE "/" "." name "${folder}")
  set(root ${CMAKE_BINARY_DIR}/include/${name})
  quova_link_source(${root} ${folder})
  set(${out} ${root} PARENT_SCOPE)
endfunction()

# quova_library(<name> <source>... [PUBLIC <target>...] [PRIVATE <target>...])
# A static library of code in the current folder. It, and whatever links it, see the folder;
# PUBLIC libraries are seen by its users too, PRIVATE ones by the library alone.
function(quova_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "PUBLIC;PRIVATE")
  add_library(${name} STATIC ${arg_UNPARSED_ARGUMENTS})
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  quova_include_root(${folder} root)
  target_include_directories(${name} PUBLIC ${root})
  target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# quova_vectorise(<target>)
# For pixel loops of unknown length: the optimised builds vectorise them (GCC's -O2 leaves
# them scalar).
function(quova_vectorise target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:Release,RelWithDebInfo>:-O3>)
endfunction()

# quova_avx2_sources(<target> <source>...)
# The AVX2 forms of <target>'s pixel loops (display/instruction_sets.h): compiled for AVX2,
# in the builds that have them (QUOVA_AVX2_FILES).
# A test checks that those files' objects share no code with the rest.
function(quova_avx2_sources target)
  if(NOT QUOVA_AVX2_FILES)
    return()
  endif()
  target_sources(${target} PRIVATE ${ARGN})
  set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS -mavx2)
  if(BUILD_TESTING)
    add_test(NAME instruction_sets.${target}_avx2_files_share_no_code
      COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} "-DOBJECTS=$<JOIN:$<TARGET_OBJECTS:${target}>,|>"
        -P ${CMAKE_SOURCE_DIR}/cmake/CheckAvx2Objects.cmake)
  endif()
endfunction()

# quova_header_library(<name> <header>...)
# A library of inline headers (paths from the root) that exposes those files and nothing else
# of their folders.
function(quova_header_library name)
  add_library(${name} INTERFACE)
  set(root ${CMAKE_BINARY_DIR}/include/${name})
  foreach(header IN LISTS ARGN)
    quova_link_source(${root} ${header})
  endforeach()
  target_include_directories(${name} INTERFACE ${root})
endfunction()

# quova_tests(<folder>)
# A component's tests, kept in <folder>: only in a build with tests (BUILD_TESTING).
function(quova_tests folder)
  if(BUILD_TESTING)
    add_subdirectory(${folder})
  endif()
endfunction()

# quova_test(<name> <source>... LINK <target>... [RUNS <target>...] [DISCOVERY <option>...])
# A GoogleTest executable whose tests CTest finds by asking it. RUNS names the programs it
# starts (built before it); DISCOVERY options go to gtest_discover_tests (PROPERTIES ...).
function(quova_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINK;RUNS;DISCOVERY")
  add_executable(${name} ${arg_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${arg_LINK} GTest::gtest_main)
  if(arg_RUNS)
    add_dependencies(${name} ${arg_RUNS})
  endif()
  # Through an emulator (Wine) the list takes longer than the default 5 s on a busy machine.
  if(CMAKE_CROSSCOMPILING_EMULATOR)
    set(emulated DISCOVERY_TIMEOUT 60)
  endif()
  gtest_discover_tests(${name} ${emulated} ${arg_DISCOVERY})
endfunction()

# quova_forbidden_include(<target> <header>)
# A test that a source compiled with <target>'s own include paths (its folder and those of
# everything it links) cannot include <header>, a path from the root: the layers stay apart.
function(quova_forbidden_include target header)
  if(NOT EXISTS ${CMAKE_SOURCE_DIR}/${header})
    message(FATAL_ERROR "quova_forbidden_include: ${header} does not exist, so the test proves nothing")
  endif()
  string(MAKE_C_IDENTIFIER "${target}_includes_${header}" check)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${check}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
  add_library(${check} OBJECT EXCLUDE_FROM_ALL ${source})
  target_include_directories(${check} PRIVATE $<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>)
  set(test layers.${target}_cannot_include_${header})
  add_test(NAME ${test} COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target ${check})
  # The compiler's own words for a header not on the include path (g++, then clang++); any
  # other failure does not count.
  string(REGEX REPLACE "([.+])" "\\\\\\1" pattern "${header}")
  set_tests_properties(${test} PROPERTIES
    PASS_REGULAR_EXPRESSION "${pattern}: No such file or directory|'${pattern}' file not found"
    RESOURCE_LOCK build-tree)
endfunction()
