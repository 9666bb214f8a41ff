# The sources of a library or a test program compile in batches of twelve files, one translation unit per
# batch: a file spends about half its time parsing the project's and the test frameworks' headers, which a
# batch parses once, and generating code for the inline functions and templates it shares with the other
# files, which a batch generates once (a batch of six files compiled in 40-50 % of their time apart, one of
# twelve in another 65-75 % of its two halves', in every tree; it takes about 1.2 GiB). So the files of one
# target share one scope: their file-local names must differ.
# A batch includes its files by their path from the project root, so that its text, and with it the
# compiler cache's key, is the same in every clone.
# The optimiser's inlining budget is one per translation unit, so a batch can leave a hot path's small
# calls out of line; a file whose speed rests on them is marked to compile alone:
#   set_source_files_properties(<file> PROPERTIES PLOVIX_COMPILE_ALONE ON)
set(PLOVIX_BATCH_SIZE 12 CACHE STRING "Source files compiled as one translation unit (1: each alone)")

function(plovix_batched_sources out_var name)
  set(batched "")
  set(batch_text "")
  set(in_batch 0)
  set(batch 0)
  foreach(source ${ARGN})
    get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    get_source_file_property(own_definitions "${path}" COMPILE_DEFINITIONS)
    get_source_file_property(alone "${path}" PLOVIX_COMPILE_ALONE)
    if(PLOVIX_BATCH_SIZE LESS_EQUAL 1 OR NOT path MATCHES "\\.cpp$" OR NOT EXISTS "${path}" OR own_definitions OR alone)
      list(APPEND batched "${source}")
      continue()
    endif()
    file(RELATIVE_PATH from_root "${PROJECT_SOURCE_DIR}" "${path}")
    string(APPEND batch_text "#include \"${from_root}\"\n")
    math(EXPR in_batch "${in_batch} + 1")
    if(in_batch EQUAL PLOVIX_BATCH_SIZE)
      plovix_write_batch(batched ${name} ${batch} "${batch_text}")
      set(batch_text "")
      set(in_batch 0)
      math(EXPR batch "${batch} + 1")
    endif()
  endforeach()
  if(in_batch GREATER 0)
    plovix_write_batch(batched ${name} ${batch} "${batch_text}")
  endif()
  set(${out_var} ${batched} PARENT_SCOPE)
endfunction()

# Written only when its text changes, so a new configure recompiles nothing.
macro(plovix_write_batch list_var name batch text)
  set(batch_file "${CMAKE_CURRENT_BINARY_DIR}/${name}_batch${batch}.cpp")
  file(CONFIGURE OUTPUT "${batch_file}" CONTENT "${text}")
  # GCC takes the files a batch includes for headers and warns of every coroutine frame and class there
  # that holds a type of the file's unnamed namespace, which is sound in a file compiled once.
  set_source_files_properties("${batch_file}" PROPERTIES COMPILE_OPTIONS $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  list(APPEND ${list_var} "${batch_file}")
endmacro()
