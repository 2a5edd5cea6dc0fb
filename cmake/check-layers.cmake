# Checks what the compiler cannot see of the layer order (run by CTest as the
# test "layers").  Each layer's include root (cmake/layer-roots.cmake) already
# makes an include of a layer it may not use fail to compile; this script
# reads every C and C++ source of the layers, whatever its extension, for:
#   - Windows and system headers outside src/os, in any letter case and either
#     delimiter (layoutsim and the benchmark, Windows programs that play
#     Layout, excepted);
#   - includes that climb with ".." out of their layer, which bypass the
#     include roots;
#   - layer names in "" or <>: each layer includes only the layers it may use
#     (below), and nothing includes a layer above it;
#   - inside the plug-in, a folder includes only the folders below it, every
#     source lies in a folder, and every folder has its place in the order;
#   - the core and dirvane.exe link nothing of the plug-in, the host
#     interface or layoutsim.
# Usage: cmake -DSOURCE_DIR=<tree> [-DCORE_LINKS=<file>] [-DTOOL_LINKS=<file>] -P check-layers.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "check-layers: SOURCE_DIR not given")
endif()

# The layers and what each may include, lowest first.
set(uses_os os)
set(uses_core core os)
set(uses_layout layout)
set(uses_plugin plugin core os layout)
set(uses_tools tools core os)
set(uses_layoutsim layoutsim layout core os)
set(uses_bench bench layoutsim layout core os)
set(uses_fuzz fuzz core os)
# The layers whose sources may include Windows and system headers.
set(system_layers os layoutsim bench)
# The plug-in's folders, lowest first.
set(plugin_layers host state view switching settings create panels scenes module)
# The one include of the plug-in outside it: the logo tool makes the
# plug-in's logo data and takes its sizes from the plug-in's declaration.
set(allowed_includes "tools/png_to_blocks/png_to_blocks.cpp>plugin/panels/about/logo_data.h")

set(source_extension "\\.(c|cc|cpp|cxx|c\\+\\+|cppm|ixx|h|hh|hpp|hxx|h\\+\\+|inl|ipp|tpp)$")
# Windows API and C runtime headers, and POSIX ones, compared in lower case.
set(windows_header "^(win[a-z0-9_]*|minwin[a-z]*|[a-z0-9]+api|[a-z0-9]+apiset|processenv|shlwapi|shlobj|shlobj_core|shobjidl|shtypes|knownfolders|tchar|io|direct|process|conio|share|objbase|ole2|oleauto|commctrl|commdlg|psapi|dbghelp|userenv|lmcons|ntdef|ntstatus|ntsecapi|versionhelpers|mmsystem|iphlpapi|ws2tcpip|mswsock|sddl|accctrl|rpc|rpcdce|guiddef|unknwn|dwmapi|uxtheme|richedit)\\.h$")
set(posix_header "^(unistd|fcntl|dirent|dlfcn|pthread|termios|poll|pwd|grp|libgen|spawn|sys/[a-z0-9_/]+)\\.h$")

# layer_of(PATH VARIABLE): the layer a path of the tree lies in, or empty.
function(layer_of path variable)
  set(layer "")
  if(path MATCHES "^src/(os|core|plugin)/")
    set(layer ${CMAKE_MATCH_1})
  elseif(path MATCHES "^include/layout/")
    set(layer layout)
  elseif(path MATCHES "^(tools|layoutsim|bench|fuzz)/")
    set(layer ${CMAKE_MATCH_1})
  endif()
  set(${variable} "${layer}" PARENT_SCOPE)
endfunction()

# plugin_rank(FOLDER VARIABLE): a plug-in folder's place in the order, -1 for none.
function(plugin_rank folder variable)
  list(FIND plugin_layers "${folder}" rank)
  set(${variable} ${rank} PARENT_SCOPE)
endfunction()

set(failures "")

# check_plugin_include(PATH): PATH (below src/plugin) is included from the
# plug-in source in `source`, whose folder has the rank `own_rank`.
macro(check_plugin_include path)
  if("${path}" MATCHES "^([^/]+)/")
    set(included_folder ${CMAKE_MATCH_1})
    plugin_rank("${included_folder}" included_rank)
    if(included_rank EQUAL -1)
      list(APPEND failures "${source}: includes plugin/${included_folder}, a folder with no place in the layer order: ${line}")
    elseif(own_rank GREATER -1 AND included_rank GREATER own_rank)
      list(APPEND failures "${source}: includes plugin/${included_folder}, which lies above it: ${line}")
    endif()
  else()
    list(APPEND failures "${source}: includes a file directly in src/plugin, in no folder: ${line}")
  endif()
endmacro()

file(GLOB_RECURSE candidates RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/src/* ${SOURCE_DIR}/include/* ${SOURCE_DIR}/tools/*
  ${SOURCE_DIR}/layoutsim/* ${SOURCE_DIR}/bench/* ${SOURCE_DIR}/fuzz/*)
foreach(source IN LISTS candidates)
  string(TOLOWER "${source}" lower_source)
  layer_of("${source}" layer)
  if(NOT lower_source MATCHES "${source_extension}" OR layer STREQUAL "")
    continue()
  endif()
  cmake_path(GET source PARENT_PATH source_dir)
  set(own_rank -1)
  if(layer STREQUAL "plugin")
    if(source MATCHES "^src/plugin/([^/]+)/")
      set(own_folder ${CMAKE_MATCH_1})
      plugin_rank("${own_folder}" own_rank)
      if(own_rank EQUAL -1)
        list(APPEND failures "${source}: plug-in folder '${own_folder}' has no place in the layer order")
      endif()
    else()
      list(APPEND failures "${source}: lies directly in src/plugin, in no plug-in folder")
    endif()
  endif()

  file(STRINGS ${SOURCE_DIR}/${source} lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*([<\"])([^>\"]*)[>\"]")
      continue()
    endif()
    set(delimiter "${CMAKE_MATCH_1}")
    string(REPLACE "\\" "/" name "${CMAKE_MATCH_2}")
    string(TOLOWER "${name}" lower_name)

    if(NOT layer IN_LIST system_layers)
      if(lower_name MATCHES "${windows_header}")
        list(APPEND failures "${source}: Windows header outside src/os: ${line}")
      elseif(lower_name MATCHES "${posix_header}")
        list(APPEND failures "${source}: system header outside src/os: ${line}")
      endif()
    endif()

    if(name MATCHES "(^|/)\\.\\.(/|$)")
      # Resolved from the source's folder, as the compiler first does for "".
      cmake_path(SET target NORMALIZE "${source_dir}/${name}")
      layer_of("${target}" target_layer)
      if(delimiter STREQUAL "<" OR NOT target_layer STREQUAL layer)
        list(APPEND failures "${source}: climbs with '..' out of its layer: ${line}")
      elseif(layer STREQUAL "plugin" AND target MATCHES "^src/plugin/(.*)$")
        check_plugin_include("${CMAKE_MATCH_1}")
      endif()
    elseif(lower_name MATCHES "^(os|core|layout|plugin|layoutsim)/")
      set(included ${CMAKE_MATCH_1})
      if("${source}>${name}" IN_LIST allowed_includes)
        continue()
      endif()
      if(NOT included IN_LIST uses_${layer})
        list(APPEND failures "${source}: the layer ${layer} includes the layer ${included}, which it may not use: ${line}")
      elseif(layer STREQUAL "plugin" AND included STREQUAL "plugin" AND name MATCHES "^[^/]+/(.*)$")
        check_plugin_include("${CMAKE_MATCH_1}")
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
