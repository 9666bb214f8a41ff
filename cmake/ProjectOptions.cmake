# Compiler launcher, warnings and the optional sanitizer build shared by every target.

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
endif()

option(PLOVIX_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

add_library(project_warnings INTERFACE)
target_compile_options(project_warnings INTERFACE -Wall -Wextra -Wpedantic -Werror=return-type)

if(PLOVIX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Declares one library of the project: sources, the libraries it uses, warnings and root includes.
function(plovix_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC project_root_include ${ARG_PUBLIC_DEPS} PRIVATE project_warnings ${ARG_PRIVATE_DEPS})
endfunction()

# The sources of a library folder: every .cpp below it except its tests/ folders.
function(plovix_folder_sources out_var folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
  list(FILTER sources EXCLUDE REGEX "/tests/")
  set(${out_var} ${sources} PARENT_SCOPE)
endfunction()
