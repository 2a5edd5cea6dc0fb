# Each layer's include root: a folder in the build tree that holds links to
# only what the layer may include, so that an include of anything else fails
# to compile.  The links keep every spelling the sources use ("core/...",
# "os/os_services.h", "plugin/...").

# dirvane_layer_root(VARIABLE NAME ENTRY...): makes layer-roots/NAME in the
# build tree with a link ENTRY to src/ENTRY for each ENTRY (a folder or a
# header below src/) and sets VARIABLE to its path.
function(dirvane_layer_root variable name)
  set(root ${CMAKE_BINARY_DIR}/layer-roots/${name})
  foreach(entry IN LISTS ARGN)
    cmake_path(GET entry PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${entry} ${root}/${entry} SYMBOLIC)
  endforeach()
  set(${variable} ${root} PARENT_SCOPE)
endfunction()
