# Debian's header-only libraries for the command-line program: CLI11
# (libcli11-dev) and nlohmann-json (nlohmann-json3-dev).  The cross compiler
# must not search /usr/include as a whole, whose Linux headers would shadow
# MinGW's, so each library's folder is linked into a folder of its own in the
# build tree and given as a system include directory: their headers are
# third-party code, outside our -Werror.

# dirvane_header_library(TARGET FOLDER PACKAGE): TARGET includes <FOLDER/...>.
function(dirvane_header_library target folder package)
  set(source /usr/include/${folder})
  if(NOT IS_DIRECTORY ${source})
    message(FATAL_ERROR "${source} is missing: install the Debian package ${package} (scripts/install-deps.sh)")
  endif()
  set(staged ${CMAKE_BINARY_DIR}/header-libraries/${target})
  file(MAKE_DIRECTORY ${staged})
  file(CREATE_LINK ${source} ${staged}/${folder} SYMBOLIC)
  add_library(${target} INTERFACE)
  target_include_directories(${target} SYSTEM INTERFACE ${staged})
endfunction()

dirvane_header_library(cli11 CLI libcli11-dev)
dirvane_header_library(nlohmann_json nlohmann nlohmann-json3-dev)
