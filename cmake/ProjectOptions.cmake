# Compiler launcher, warnings and the optional sanitizer build shared by every target.

# The compiler cache serves a clone in another folder too: paths below the root are hashed relative to
# it, the working directory is not hashed, and the debug information names files from the root
# (-ffile-prefix-map), so a build's compile commands are the same in every clone. Its room holds the
# three build trees of a CI run (normal, sanitized with the fuzz targets, thread-sanitized).
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(PLOVIX_CCACHE_SIZE "12G" CACHE STRING "Room of the compiler cache")
  set(CMAKE_CXX_COMPILER_LAUNCHER "${CMAKE_COMMAND};-E;env;CCACHE_BASEDIR=${PROJECT_SOURCE_DIR};CCACHE_NOHASHDIR=1;CCACHE_MAXSIZE=${PLOVIX_CCACHE_SIZE};${CCACHE_PROGRAM}")
endif()
add_compile_options("-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=")

# mold links the many test programs several times faster than the default linker, sanitized or not.
find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
  add_link_options(-fuse-ld=mold)
endif()

set(PLOVIX_SANITIZER "" CACHE STRING "Sanitizers to build with: empty, 'address' (with undefined behaviour) or 'thread'")

add_library(project_warnings INTERFACE)
target_compile_options(project_warnings INTERFACE -Wall -Wextra -Wpedantic -Werror=return-type)
# GCC 12 at -O3 takes std::string's own operator+ for an overlapping memcpy (a false -Wrestrict that
# GCC 13 no longer gives), in every file that adds a literal to a temporary string.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(project_warnings INTERFACE $<$<CONFIG:Release>:-Wno-restrict>)
endif()

# Debug information is most of what a build writes to disk: compressed, every build of a CI run fits.
add_compile_options(-gz)
add_link_options(-gz)

# The normal build keeps line tables only as well: stack traces and profiles still name functions,
# files and lines, and full debug information at -O2 took up to three times as long to compile (a
# Debug build has all of it). It optimises at -O1, as the sanitizer builds do: -O2 took 15-25 % longer
# to compile, and speed is measured in the Release build (scripts/bench).
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O1 -g1 -DNDEBUG")

# The sanitizer builds keep line tables only, at -O1 (the sanitizers' own advice): their stack traces
# name functions, files and lines, and they compile and link in much less time and disk than with full
# debug information at -O2.
set(sanitizer_build_options -O1 $<IF:$<CXX_COMPILER_ID:Clang>,-gline-tables-only,-g1>)
if(PLOVIX_SANITIZER STREQUAL "address")
  add_compile_options(${sanitizer_build_options})
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # No function-type checks: clang 14 cannot assemble them for coroutines ("Cannot represent a
    # difference across sections").
    add_compile_options(-fno-sanitize=function)
  endif()
elseif(PLOVIX_SANITIZER STREQUAL "thread")
  add_compile_options(${sanitizer_build_options} -fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
elseif(NOT PLOVIX_SANITIZER STREQUAL "")
  message(FATAL_ERROR "PLOVIX_SANITIZER must be empty, 'address' or 'thread'")
endif()

# Declares one library of the project: sources, the libraries it uses, warnings and root includes.
function(plovix_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_DEPS;PRIVATE_DEPS" ${ARGN})
  if(ARG_SOURCES)
    plovix_batched_sources(sources ${name} ${ARG_SOURCES})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC project_root_include ${ARG_PUBLIC_DEPS} PRIVATE project_warnings ${ARG_PRIVATE_DEPS})
  else()
    # Interfaces only, so far.
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE project_root_include ${ARG_PUBLIC_DEPS})
  endif()
endfunction()

# The sources of a library folder: every .cpp below it, except its tests/ folders and the folders below
# it that are libraries of their own (they have a CMakeLists.txt).
function(plovix_folder_sources out_var folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
  list(FILTER sources EXCLUDE REGEX "/tests/")
  file(GLOB_RECURSE nested_lists CONFIGURE_DEPENDS "${folder}/*/CMakeLists.txt")
  foreach(nested_list ${nested_lists})
    get_filename_component(nested "${nested_list}" DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${nested}/")
  endforeach()
  set(${out_var} ${sources} PARENT_SCOPE)
endfunction()

# The library of the current folder, named `name`, with its tests/ as `<name>_tests` when there are any.
#   plovix_folder_library(name [PUBLIC_DEPS ...] [PRIVATE_DEPS ...] [TEST_DEPS ...])
function(plovix_folder_library name)
  cmake_parse_arguments(ARG "" "" "PUBLIC_DEPS;PRIVATE_DEPS;TEST_DEPS" ${ARGN})
  plovix_folder_sources(sources "${CMAKE_CURRENT_SOURCE_DIR}")
  plovix_library(${name} SOURCES ${sources} PUBLIC_DEPS ${ARG_PUBLIC_DEPS} PRIVATE_DEPS ${ARG_PRIVATE_DEPS})
  file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp")
  if(test_sources)
    plovix_test(${name}_tests SOURCES ${test_sources} DEPS ${name} ${ARG_TEST_DEPS})
  endif()
endfunction()

# Adds each listed folder that has become a library (has a CMakeLists.txt).
function(plovix_add_folders)
  foreach(folder ${ARGN})
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt")
      add_subdirectory(${folder})
    endif()
  endforeach()
endfunction()
