# A source spends most of its compile on what every source of its folder shares (the
# headers, the templates they instantiate); a batch of eight compiles that once. The sources of
# one folder may then share a unit, so their file-local names must differ: the compiler names
# any clash. The platform's sources stay one unit each: each keeps file-local state of the same
# shape, and they cost a small part of the build.
function(orvenna_unity_batches target)
  if(ORVENNA_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    # g++ takes every source of a batch for a header and warns when a type there uses a
    # file-local one, which is right for a source.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# Every .cpp below a folder, picked up again when files are added.
function(orvenna_sources out folder)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# One library for a platform folder (static, or shared with ORVENNA_SHARED), linked to the folders it builds on.
# A folder without sources yet becomes an interface library so the build stays whole.
function(orvenna_platform_library folder deps)
  orvenna_sources(sources src/platform/${folder})
  set(target orvenna_platform_${folder})
  if(sources)
    add_library(${target} ${ORVENNA_LIBRARY_TYPE} ${sources})
    set(scope PUBLIC)
  else()
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${target} ${scope} ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${target} ${scope} orvenna_deps)
  foreach(dep IN LISTS deps)
    target_link_libraries(${target} ${scope} orvenna_platform_${dep})
  endforeach()
endfunction()

# The few files that find data/ beside the sources get the folder as a definition of their own,
# so that every other object stays the same in any checkout (and ccache can share it).
function(orvenna_source_dir_definition)
  set_source_files_properties(${ARGN} PROPERTIES
    COMPILE_DEFINITIONS ORVENNA_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endfunction()
