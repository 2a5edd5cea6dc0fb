# Checks that the layers keep to their order (run by CTest as the test "layers"):
#   - only src/os includes Windows headers;
#   - the core includes neither the host interface nor the plug-in, and does
#     not link them;
#   - the operating-system services include nothing of the program above them;
#   - inside the plug-in, a folder includes only the folders below it;
#   - the command-line tools (tools/) include and link neither the plug-in,
#     the host interface nor layoutsim.
# Usage: cmake -DSOURCE_DIR=<tree> [-DCORE_LINKS=<file>] [-DTOOL_LINKS=<file>] -P check-layers.cmake
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check-layers: SOURCE_DIR not given")
endif()

# The plug-in's folders, lowest first.
set(plugin_layers host state view switching settings create panels module)

set(failures "")
set(windows_header "#include[ \t]*<([Ww]indows|[Ii]o|[Dd]irect|[Ww]in[A-Za-z0-9_]*|[Ss]hlobj|[Ss]hellapi)\\.h>")

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp
  ${SOURCE_DIR}/tools/*.h ${SOURCE_DIR}/tools/*.cpp)
foreach(source IN LISTS sources)
  file(STRINGS ${SOURCE_DIR}/${source} lines REGEX "^[ \t]*#[ \t]*include")
  if(source MATCHES "^tools/")
    set(layer tools)
  else()
    string(REGEX MATCH "^src/([^/]+)/" _ ${source})
    set(layer ${CMAKE_MATCH_1})
  endif()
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
    if(layer STREQUAL "tools" AND line MATCHES "\"(layout|plugin|layoutsim)/")
      list(APPEND failures "${source}: a tool includes the plug-in, the host or layoutsim: ${line}")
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

set(CORE_LINKER "the core library")
set(TOOL_LINKER "dirvane.exe")
foreach(linker CORE TOOL)
  if(${linker}_LINKS)
    file(READ ${${linker}_LINKS} links)
    foreach(upper dirvane_plugin dirvane_module layout_host_interface layoutsim_host)
      if(links MATCHES "(^|[;\n])${upper}([;\n]|$)")
        list(APPEND failures "${${linker}_LINKER} links ${upper}")
      endif()
    endforeach()
  endif()
endforeach()

if(failures)
  list(JOIN failures "\n  " report)
  message(FATAL_ERROR "layer check failed:\n  ${report}")
endif()
message(STATUS "layer check: every include and link keeps to the layer order")
