# Fails when a built file's symbols hold one of the test build's names.
#   cmake -DNM=<nm> -DNAMES=<name;...> -DFILES=<file;...> -P check-no-test-hooks.cmake
# A file without a symbol table proves nothing, so it fails too.
foreach(file IN LISTS FILES)
  execute_process(COMMAND ${NM} -C ${file} OUTPUT_VARIABLE symbols ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT symbols MATCHES "ReplaceFileContents")
    message(FATAL_ERROR "${file}: no symbols to check (${status}) ${errors}")
  endif()
  foreach(name IN LISTS NAMES)
    if(symbols MATCHES "${name}")
      get_filename_component(shown ${file} NAME)
      message(FATAL_ERROR "${shown} holds the test hook ${name}")
    endif()
  endforeach()
endforeach()
