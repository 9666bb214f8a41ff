# The fuzz targets (-DPLOVIX_BUILD_FUZZERS=ON) live in the AddressSanitizer + UndefinedBehaviorSanitizer
# build, built with clang: every library gets libFuzzer's coverage hooks, so one build holds the sanitized
# tests and the fuzz programs.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "PLOVIX_BUILD_FUZZERS needs clang (-DCMAKE_CXX_COMPILER=clang++-14)")
endif()
if(NOT PLOVIX_SANITIZER STREQUAL "address")
  message(FATAL_ERROR "PLOVIX_BUILD_FUZZERS needs the address sanitizer build (-DPLOVIX_SANITIZER=address)")
endif()

add_compile_options(-fsanitize=fuzzer-no-link)
