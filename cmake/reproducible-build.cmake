# What ships is the same, byte for byte, from every clean build of one commit,
# wherever the tree lies: no build path in the binaries or their debug
# information, no time of linking in their headers.
if(WIN32)
  # The later map wins where both match: the build tree lies in the source tree.
  add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
  add_link_options(-Wl,--no-insert-timestamp)
endif()

# dirvane_shipped(TARGET): a module or program that ships is small: the
# sections nothing uses (the presets compile what ships with a section for
# each function and datum) are left out when it is linked.
function(dirvane_shipped target)
  if(WIN32)
    target_link_options(${target} PRIVATE -Wl,--gc-sections)
  endif()
endfunction()
