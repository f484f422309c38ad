# Build speed and size: the test executables of the debug builds link shared libraries, so
# each one costs a few hundred kilobytes instead of a copy of the whole app.
if(ORVENNA_SHARED)
  set(ORVENNA_LIBRARY_TYPE SHARED)
  # A library that uses a symbol of a folder it does not declare fails its own link.
  add_link_options($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,SHARED_LIBRARY>:LINKER:-z,defs>)
else()
  set(ORVENNA_LIBRARY_TYPE STATIC)
endif()

# ccache, when installed, for rebuilds after a checkout or a switch of branch. The tests compile
# against a precompiled header, which ccache caches only when told to ignore its defines and
# time macros (no source uses __DATE__ or __TIME__).
find_program(ORVENNA_CCACHE ccache)
if(ORVENNA_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros ${ORVENNA_CCACHE})
endif()

# lld links in a fraction of the time of the default linker.
find_program(ORVENNA_LLD ld.lld)
if(ORVENNA_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# Debug information stays in .dwo files beside the objects, so links do not copy it; what
# remains in the objects and executables is compressed. The debug presets ask for -g1: line
# tables and function names, which sanitizer reports and backtraces need, without the
# descriptions of local variables, which cost about a quarter of every compile. They also ask
# for -Og: the optimisations that keep code debuggable, which halve the sanitizer build's objects
# (less instrumented code survives) and compile no slower than -O0 (configure with
# -DCMAKE_CXX_FLAGS_DEBUG="-g -O0" to step through every line in a debugger).
if(CMAKE_BUILD_TYPE STREQUAL "Debug")
  add_compile_options(-gsplit-dwarf -gz)
  add_link_options(-gz)
endif()
