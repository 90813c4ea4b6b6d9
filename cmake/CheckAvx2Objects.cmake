# cmake -DNM=<nm> -DOBJECTS=<object>|<object>... -P CheckAvx2Objects.cmake
# Fails when an object compiled for AVX2 (from an *_avx2 source) defines a weak or shared
# symbol: the copy of an inline function that every object may emit and the linker keeps
# only one of. Kept from an AVX2 file, that copy would run AVX2 instructions for callers on
# processors without them (display/instruction_sets.h).
string(REPLACE "|" ";" objects "${OBJECTS}")
set(shared "")
set(checked 0)
foreach(object IN LISTS objects)
  if(NOT object MATCHES "_avx2\\.cpp\\.o(bj)?$")
    continue()
  endif()
  math(EXPR checked "${checked} + 1")
  execute_process(COMMAND ${NM} -C --defined-only ${object} OUTPUT_VARIABLE symbols RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cannot list the symbols of ${object}")
  endif()
  string(REGEX MATCHALL "[^\n]* [WVu] [^\n]*" found "${symbols}")
  foreach(symbol IN LISTS found)
    string(APPEND shared "  ${object}: ${symbol}\n")
  endforeach()
endforeach()
if(checked EQUAL 0)
  message(FATAL_ERROR "no AVX2 objects among ${OBJECTS}: the check proves nothing")
endif()
if(shared)
  message(FATAL_ERROR "AVX2 objects define symbols other objects may share:\n${shared}")
endif()
