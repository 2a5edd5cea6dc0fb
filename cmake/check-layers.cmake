# Checks that the layers keep to their order (run by CTest as the test "layers"):
#   - only src/os includes Windows headers;
#   - the core includes neither the host interface nor the plug-in, and does
#     not link them;
#   - the operating-system services include nothing of the program above them;
#   - inside the plug-in, a folder includes only the folders below it.
# Usage: cmake -DSOURCE_DIR=<tree> [-DCORE_LINKS=<file>] -P check-layers.cmake
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check-layers: SOURCE_DIR not given")
endif()

# The plug-in's folders, lowest first.
set(plugin_layers host state view switching settings create panels module)

set(failures "")
set(windows_header "#include[ \t]*<([Ww]indows|[Ii]o|[Dd]irect|[Ww]in[A-Za-z0-9_]*|[Ss]hlobj|[Ss]hellapi)\\.h>")

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp)
foreach(source IN LISTS sources)
  file(STRINGS ${SOURCE_DIR}/${source} lines REGEX "^[ \t]*#[ \t]*include")
  string(REGEX MATCH "^src/([^/]+)/" _ ${source})
  set(layer ${CMAKE_MATCH_1})
  if(layer STREQUAL "plugin")
    string(REGEX MATCH "^src/plugin/([^/]+)/" _ ${source})
    list(FIND plugin_layers ${CMAKE_MATCH_1} own_rank)
    if(own_rank EQUAL -1)
      list(APPEND failures "${source}: plug-in folder '${CMAKE_MATCH_1}' has no place in the layer order")
    endif()
  endif()
  foreach(line IN LISTS lines)
    if(NOT layer STREQUAL "os" AND line MATCHES "${windows_header}")
      list(APPEND failures "${source}: Windows header outside src/os: ${line}")
    endif()
    if(layer STREQUAL "core" AND line MATCHES "\"(layout|plugin|layoutsim)/")
      list(APPEND failures "${source}: the core includes a layer above it: ${line}")
    endif()
    if(layer STREQUAL "os" AND line MATCHES "\"(layout|core|plugin|layoutsim)/")
      list(APPEND failures "${source}: the system services include a layer above them: ${line}")
    endif()
    if(layer STREQUAL "plugin" AND line MATCHES "\"plugin/([^/]+)/")
      list(FIND plugin_layers ${CMAKE_MATCH_1} included_rank)
      if(included_rank GREATER own_rank)
        list(APPEND failures "${source}: includes plugin/${CMAKE_MATCH_1}, which lies above it: ${line}")
      endif()
    endif()
  endforeach()
endforeach()

if(CORE_LINKS)
  file(READ ${CORE_LINKS} links)
  foreach(upper dirvane_plugin dirvane_module layout_host_interface layoutsim_host)
    if(links MATCHES "(^|[;\n])${upper}([;\n]|$)")
      list(APPEND failures "the core library links ${upper}")
    endif()
  endforeach()
endif()

if(failures)
  list(JOIN failures "\n  " report)
  message(FATAL_ERROR "layer check failed:\n  ${report}")
endif()
message(STATUS "layer check: every include and link keeps to the layer order")
