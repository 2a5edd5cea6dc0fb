# GoogleTest, built from Debian's sources with the build's compiler.
set(DIRVANE_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest source tree")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
block()
  include(${CMAKE_CURRENT_LIST_DIR}/test-code-flags.cmake)
  add_subdirectory(${DIRVANE_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
endblock()
