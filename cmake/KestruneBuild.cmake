# Build settings and the small helpers every folder's CMakeLists uses.

find_program(KESTRUNE_CCACHE ccache)
if(KESTRUNE_CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER ${KESTRUNE_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${KESTRUNE_CCACHE})
endif()

# Unity builds: every folder's sources compiled in batches, several times faster on few cores.
# File-local names must therefore be unique within a folder.
if(NOT DEFINED CMAKE_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
endif()
if(NOT DEFINED CMAKE_UNITY_BUILD_BATCH_SIZE)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 16)
endif()

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "" FORCE)
endif()

# The staged program folder: build/game/ for the release build, <build dir>/game/ otherwise.
if(NOT DEFINED KESTRUNE_GAME_DIR)
  if(CMAKE_BUILD_TYPE STREQUAL "Release" AND CMAKE_BINARY_DIR STREQUAL "${PROJECT_SOURCE_DIR}/build/release")
    set(KESTRUNE_GAME_DIR ${PROJECT_SOURCE_DIR}/build/game)
  else()
    set(KESTRUNE_GAME_DIR ${CMAKE_BINARY_DIR}/game)
  endif()
endif()

add_library(kestrune_options INTERFACE)
# __FILE__ relative to the source folder (the unity sources include every file by its full path):
# the test framework's messages then read the same in any clone, and a compiler cache one clone
# filled serves another (with CCACHE_BASEDIR, as scripts/test sets it).
target_compile_options(kestrune_options INTERFACE -Wall -Wextra -Wno-unused-parameter
  -fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)
target_include_directories(kestrune_options INTERFACE ${PROJECT_SOURCE_DIR}/src)

if(KESTRUNE_SANITIZE)
  set(_san -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(kestrune_options INTERFACE ${_san} -g1)
  target_link_options(kestrune_options INTERFACE ${_san})
endif()
# The tests' own code in the sanitized build: unoptimised and without the use-after-scope check it
# compiles in half the time; the game's code the tests call keeps -O1 and every check.
set(KESTRUNE_TEST_CODE_OPTIONS)
if(KESTRUNE_SANITIZE)
  set(KESTRUNE_TEST_CODE_OPTIONS -O0 -fno-sanitize-address-use-after-scope)
endif()
if(KESTRUNE_FUZZ)
  target_compile_options(kestrune_options INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -g1)
  target_link_options(kestrune_options INTERFACE -fsanitize=address,undefined)
endif()

# kestrune_library(<name> [DEPS <targets>...])
# A static library kestrune_<name> made of every .cpp below the calling folder.
function(kestrune_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(_src)
    add_library(kestrune_${name} STATIC ${_src})
    target_link_libraries(kestrune_${name} PUBLIC kestrune_options ${ARG_DEPS})
  else()
    add_library(kestrune_${name} INTERFACE)
    target_link_libraries(kestrune_${name} INTERFACE kestrune_options ${ARG_DEPS})
  endif()
endfunction()

# The leak checker's options for every test and for the game processes the tests start, so that a
# bare ctest run checks as scripts/test does. GCC 12's checker guesses where a library's dynamic TLS
# block starts from the 16 bytes before it; under glibc 2.36 those bytes are the allocator's own
# header, and on some heap layouts the guess points at an unmapped page and the checker crashes at
# exit ("Tracer caught signal 11"). Left unscanned, TLS can only make the check report more, never less.
set(KESTRUNE_LSAN_OPTIONS "use_tls=0:suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")

# The environment every test runs in: headless, on SDL's off-screen video and Mesa's software
# rasteriser, with the leak checker's options. Mesa's rasteriser draws on the calling thread and
# keeps no shader cache: its worker threads, torn down at exit, can crash LeakSanitizer's
# stop-the-world pass.
set(KESTRUNE_TEST_ENVIRONMENT KESTRUNE_HEADLESS=1 SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
  LP_NUM_THREADS=0 MESA_SHADER_CACHE_DISABLE=true)
set(KESTRUNE_TEST_LEAKS "LSAN_OPTIONS=string_append::${KESTRUNE_LSAN_OPTIONS}")

# kestrune_test(<name> LIBS <targets>... [LABEL unit|gl|e2e] [EACH_CASE <seconds> [<suite or case> <seconds>]...])
# One test executable test_<name> made of every .cpp below the calling folder, run as the CTest
# test <name> with its label.
# EACH_CASE, for the slow executables: every TEST and TEST_F of the sources but the DISABLED_ ones
# is a CTest test of its own, <name>.<suite>.<case>, labelled with its name too (ctest -L '^<name>$'),
# so that each has its own time limit and the cases spread over the cores. Such a test fails when
# it runs no case (one in #if 0, or renamed since the build). The seconds are the most a case took
# in scripts/test on two otherwise idle cores: the first number for every case, the pairs after it
# for a suite ("Suite") or a case ("Suite.Case"). Its limit is ten times that and no less than two
# minutes: on two cores shared with eight busy loops (a load of four times the core count) the cases
# took five to seven and a half times as long. ctest starts the longest first. A further test
# <name>.others runs whatever case the sources' scan did not find (none, as a rule).
function(kestrune_test name)
  cmake_parse_arguments(ARG "" "LABEL" "LIBS;EACH_CASE" ${ARGN})
  if(NOT ARG_LABEL)
    set(ARG_LABEL unit)
  endif()
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(test_${name} ${_src})
  target_link_libraries(test_${name} PRIVATE ${ARG_LIBS} kestrune_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  # Fixtures in anonymous namespaces are one file's own; batched into one unity source, GCC warns
  # about every test derived from them.
  target_compile_options(test_${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>
    ${KESTRUNE_TEST_CODE_OPTIONS})
  if(NOT ARG_EACH_CASE)
    add_test(NAME ${name} COMMAND test_${name})
    set_tests_properties(${name} PROPERTIES LABELS ${ARG_LABEL}
      ENVIRONMENT "${KESTRUNE_TEST_ENVIRONMENT}" ENVIRONMENT_MODIFICATION "${KESTRUNE_TEST_LEAKS}")
    return()
  endif()

  list(POP_FRONT ARG_EACH_CASE _default_seconds)
  set(_cases)
  foreach(_file ${_src})
    # A changed source configures again: a case added to it gets its test.
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_file})
    file(STRINGS ${_file} _lines REGEX "^[ \t]*TEST(_F)?\\(")
    foreach(_line IN LISTS _lines)
      if(_line MATCHES "^[ \t]*TEST(_F)?\\([ \t]*([A-Za-z0-9_]+)[ \t]*,[ \t]*([A-Za-z0-9_]+)")
        set(_case "${CMAKE_MATCH_2}.${CMAKE_MATCH_3}")
        # A disabled case runs nowhere, as the test framework skips it.
        if(NOT _case MATCHES "(^|\\.)DISABLED_")
          list(APPEND _cases ${_case})
        endif()
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES _cases)
  list(JOIN _cases ":" _all)
  foreach(_case IN LISTS _cases ITEMS others)
    if(_case STREQUAL "others")
      set(_filter "-${_all}")
    else()
      set(_filter "${_case}")
    endif()
    string(REGEX REPLACE "\\..*" "" _suite "${_case}")
    set(_seconds ${_default_seconds})
    foreach(_key IN ITEMS ${_suite} ${_case})
      list(FIND ARG_EACH_CASE ${_key} _at)
      if(_at GREATER -1)
        math(EXPR _at "${_at} + 1")
        list(GET ARG_EACH_CASE ${_at} _seconds)
      endif()
    endforeach()
    math(EXPR _timeout "${_seconds} * 10")
    if(_timeout LESS 120)
      set(_timeout 120)
    endif()
    add_test(NAME ${name}.${_case} COMMAND test_${name} --gtest_filter=${_filter})
    set_tests_properties(${name}.${_case} PROPERTIES LABELS "${ARG_LABEL};${name}" TIMEOUT ${_timeout}
      COST ${_seconds} ENVIRONMENT "${KESTRUNE_TEST_ENVIRONMENT}" ENVIRONMENT_MODIFICATION "${KESTRUNE_TEST_LEAKS}")
    if(NOT _case STREQUAL "others")
      # A case the executable does not have (in #if 0, renamed since the build) runs nothing: a failure.
      set_tests_properties(${name}.${_case} PROPERTIES FAIL_REGULAR_EXPRESSION "Running 0 tests from")
    endif()
  endforeach()
endfunction()

# kestrune_fuzz(<name> LIBS <targets>...)
# A libFuzzer target fuzz_<name> from fuzz_<name>.cpp; its seed corpus is corpus/<name>/.
function(kestrune_fuzz name)
  if(NOT KESTRUNE_FUZZ)
    return()  # tests/fuzz is also reached by the test build's folder walk
  endif()
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(fuzz_${name} ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_${name}.cpp)
  target_link_libraries(fuzz_${name} PRIVATE ${ARG_LIBS})
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(kestrune_fuzz_all fuzz_${name})
endfunction()

# kestrune_bench(<name> LIBS <targets>... [FILTER <regex>] [RUN <arguments>...])
# A Google Benchmark program bench_<name> from every .cpp in the calling folder. Where the tests are
# built, the CTest test bench_<name> (label bench) runs each of its benchmarks once at the smallest
# time (--benchmark_min_time=0 --benchmark_repetitions=1), those FILTER matches only (the smallest
# size of a slow program), in the tests' environment: a benchmark that reports an error fails it.
# Google Benchmark's exit code does not tell an error, so the test looks for the console's error
# line. A program of another kind is run with RUN instead, and its exit code judges it.
function(kestrune_bench name)
  cmake_parse_arguments(ARG "" "FILTER" "LIBS;RUN" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(bench_${name} ${_src})
  target_link_libraries(bench_${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
  # The headers the benchmarks share with the tests that pin their runs are in tests/support/.
  target_include_directories(bench_${name} PRIVATE ${PROJECT_SOURCE_DIR}/bench ${PROJECT_SOURCE_DIR}/tests)
  # The sanitized build only keeps them building: compiled as the tests' own code is.
  target_compile_options(bench_${name} PRIVATE ${KESTRUNE_TEST_CODE_OPTIONS})
  if(NOT KESTRUNE_TESTS)
    return()
  endif()
  if(ARG_RUN)
    add_test(NAME bench_${name} COMMAND bench_${name} ${ARG_RUN})
  else()
    set(_once --benchmark_min_time=0 --benchmark_repetitions=1)
    if(ARG_FILTER)
      list(APPEND _once --benchmark_filter=${ARG_FILTER})
    endif()
    add_test(NAME bench_${name} COMMAND bench_${name} ${_once})
    set_tests_properties(bench_${name} PROPERTIES FAIL_REGULAR_EXPRESSION "ERROR OCCURRED")
  endif()
  set_tests_properties(bench_${name} PROPERTIES LABELS bench
    ENVIRONMENT "${KESTRUNE_TEST_ENVIRONMENT}" ENVIRONMENT_MODIFICATION "${KESTRUNE_TEST_LEAKS}")
endfunction()

# Adds every direct sub-folder of the calling folder that has a CMakeLists.txt.
function(kestrune_add_subfolders)
  file(GLOB _children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT _children)
  foreach(_child ${_children})
    if(IS_DIRECTORY ${_child} AND EXISTS ${_child}/CMakeLists.txt)
      add_subdirectory(${_child})
    endif()
  endforeach()
endfunction()
