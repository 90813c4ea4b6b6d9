# libFuzzer targets. They exist only in the fuzz preset (QUOVA_FUZZ on, clang, every library
# built with -fsanitize=fuzzer-no-link,address,undefined); elsewhere the function does nothing.
#
#   quova_fuzz_target(NAME <name> SOURCES <files...> LINKS <targets...> CORPUS <dir>)
#
# builds <name> into <build>/bin and registers two tests:
#   fuzz/<name>        label fuzz-short: a fixed-seed pass over the corpus (make test);
#   fuzz-long/<name>   label fuzz-long: FUZZ_SECONDS (default 60) of fuzzing (make fuzz).
# New inputs go to <build>/fuzz-work/<name>, never into the corpus in the repository;
# an input that takes more than FuzzInputSeconds counts as a hang.
option(QUOVA_FUZZ "Build the libFuzzer targets (the fuzz preset)" OFF)

set(FuzzShortRuns 20000)
set(FuzzInputSeconds 10)

# Their runs are tests, also in a build without the test suite.
if(QUOVA_FUZZ)
  add_custom_target(fuzz-targets)
  enable_testing()
endif()

function(quova_fuzz_target)
  if(NOT QUOVA_FUZZ)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 0 FUZZ "" "NAME;CORPUS" "SOURCES;LINKS")
  if(NOT FUZZ_NAME OR NOT FUZZ_SOURCES OR NOT FUZZ_CORPUS)
    message(FATAL_ERROR "quova_fuzz_target needs NAME, SOURCES and CORPUS")
  endif()
  cmake_path(ABSOLUTE_PATH FUZZ_CORPUS BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})

  add_executable(${FUZZ_NAME} ${FUZZ_SOURCES})
  target_link_libraries(${FUZZ_NAME} PRIVATE ${FUZZ_LINKS})
  target_link_options(${FUZZ_NAME} PRIVATE -fsanitize=fuzzer)
  add_dependencies(fuzz-targets ${FUZZ_NAME})

  # libFuzzer adds what it finds to its first folder: the short pass starts from an empty
  # one each time, so that it sees the same inputs on every run; the long one keeps its finds.
  set(work ${CMAKE_BINARY_DIR}/fuzz-work/${FUZZ_NAME})
  set(crashes ${CMAKE_BINARY_DIR}/fuzz-crashes)
  file(MAKE_DIRECTORY ${work} ${crashes})
  set(options -timeout=${FuzzInputSeconds} -print_final_stats=1 -artifact_prefix=${crashes}/${FUZZ_NAME}-)
  add_test(NAME fuzz/${FUZZ_NAME}
           COMMAND sh -c "rm -rf \"$1\" && mkdir \"$1\" && exec \"$0\" -seed=1 -runs=${FuzzShortRuns} \"$@\""
                   $<TARGET_FILE:${FUZZ_NAME}> ${work}-short ${FUZZ_CORPUS} ${options})
  set_tests_properties(fuzz/${FUZZ_NAME} PROPERTIES LABELS fuzz-short)
  add_test(NAME fuzz-long/${FUZZ_NAME}
           COMMAND sh -c "exec \"$0\" -max_total_time=\${FUZZ_SECONDS:-60} \"$@\""
                   $<TARGET_FILE:${FUZZ_NAME}> ${work} ${FUZZ_CORPUS} ${options})
  # Bounded by -max_total_time, not by ctest's default timeout.
  set_tests_properties(fuzz-long/${FUZZ_NAME} PROPERTIES LABELS fuzz-long TIMEOUT 86400)
endfunction()
