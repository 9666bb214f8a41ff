# Test executables: one per folder's tests/, each test case registered with ctest.

enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)

function(plovix_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  plovix_batched_sources(sources ${name} ${ARG_SOURCES})
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE project_warnings ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  # The test files, heavy with the test frameworks' templates, spend most of their compile time optimising,
  # and no test depends on the speed of its own code: under GCC they compile at -Og (a fifth less time
  # than -O1, objects as small), under clang at -O1; a Debug build keeps -O0. In the sanitizer builds
  # (clang) they take -O0: the instrumentation, optimised, doubled their compile time under
  # AddressSanitizer and took 30-45 % longer under ThreadSanitizer. The product's code they test stays
  # at the tree's level.
  if(PLOVIX_SANITIZER AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(${name} PRIVATE -O0)
  else()
    target_compile_options(${name} PRIVATE $<$<NOT:$<CONFIG:Debug>>:$<IF:$<CXX_COMPILER_ID:GNU>,-Og,-O1>>)
  endif()
  # The fuzz build gives every library libFuzzer's coverage hooks; the test programs have no use for them
  # in their own code, where they took a fifth of the compile time and half the objects' size.
  if(PLOVIX_BUILD_FUZZERS)
    target_compile_options(${name} PRIVATE -fno-sanitize=fuzzer-no-link)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES ENVIRONMENT "PLOVIX_TEST=1")
endfunction()
