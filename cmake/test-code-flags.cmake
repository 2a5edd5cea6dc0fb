# The Windows test programs, their fixtures, GoogleTest and layoutsim are
# built for a quick build: lightly optimised and without debug information,
# which costs most of their compile time under MinGW.  What ships (the module
# and dirvane.exe, and the layers they are made of) keeps the presets' flags:
# optimised for size, with debug information.
if(WIN32)
  set(CMAKE_C_FLAGS_RELWITHDEBINFO "-O1 -DNDEBUG")
  set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O1 -DNDEBUG")
endif()
