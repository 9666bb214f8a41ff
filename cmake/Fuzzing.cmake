# The fuzz build (-DPLOVIX_BUILD_FUZZERS=ON, clang only): every library is built with libFuzzer's
# coverage hooks and AddressSanitizer + UndefinedBehaviorSanitizer; fuzz/ links the fuzz targets.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "PLOVIX_BUILD_FUZZERS needs clang (-DCMAKE_CXX_COMPILER=clang++-14)")
endif()
if(NOT PLOVIX_SANITIZER STREQUAL "")
  message(FATAL_ERROR "PLOVIX_BUILD_FUZZERS brings its own sanitizers: leave PLOVIX_SANITIZER empty")
endif()

# No function-type checks: clang 14 cannot assemble them for coroutines ("Cannot represent a
# difference across sections").
add_compile_options(-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize=function -fno-omit-frame-pointer
  -fno-sanitize-recover=undefined)
add_link_options(-fsanitize=address,undefined)
