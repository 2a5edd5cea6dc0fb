# What ships is the same, byte for byte, from every clean build of one commit,
# wherever the tree lies: no build path in the binaries or their debug
# information, no time of linking in their headers.  What ships is also small:
# each function and datum in a section of its own, and the sections nothing
# uses left out when linking.
if(WIN32)
  # The later map wins where both match: the build tree lies in the source tree.
  add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=build
    -ffunction-sections -fdata-sections)
  add_link_options(-Wl,--no-insert-timestamp -Wl,--gc-sections)
endif()
