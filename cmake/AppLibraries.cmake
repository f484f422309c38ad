# The system's own code: one library per folder of cmake/Folders.cmake (app/ is the executable),
# each linked to the folders it builds on. Before any of them compiles, the includes of src/ are
# checked against the same declarations.
include(${CMAKE_SOURCE_DIR}/cmake/Folders.cmake)

set(folder_files "")
foreach(folder IN LISTS SOURCE_FOLDERS)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.h
       ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/src/${folder}/*.inc)
  list(APPEND folder_files ${found})
endforeach()
set(folders_stamp ${CMAKE_BINARY_DIR}/folders.checked)
add_custom_command(
  OUTPUT ${folders_stamp}
  COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR}
          -DFOLDERS_FILE=${CMAKE_SOURCE_DIR}/cmake/Folders.cmake -P
          ${CMAKE_SOURCE_DIR}/cmake/CheckFolders.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${folders_stamp}
  DEPENDS ${folder_files} ${CMAKE_SOURCE_DIR}/cmake/CheckFolders.cmake
          ${CMAKE_SOURCE_DIR}/cmake/Folders.cmake
  COMMENT "Checking the includes against the folder declarations"
  VERBATIM)
add_custom_target(orvenna_folders ALL DEPENDS ${folders_stamp})

# The libraries a folder's declarations name.
function(orvenna_folder_links out folder)
  set(links "")
  foreach(dep IN LISTS FOLDER_DEPS_${folder})
    if(dep STREQUAL "platform")
      list(APPEND links orvenna_platform)
    else()
      list(APPEND links orvenna_${dep})
    endif()
  endforeach()
  set(${out} ${links} PARENT_SCOPE)
endfunction()

set(APP_LIBRARIES "")
foreach(folder IN LISTS SOURCE_FOLDERS)
  if(folder STREQUAL "platform" OR folder STREQUAL "app")
    continue()
  endif()
  orvenna_sources(sources src/${folder})
  orvenna_folder_links(links ${folder})
  add_library(orvenna_${folder} ${ORVENNA_LIBRARY_TYPE} ${sources})
  target_link_libraries(orvenna_${folder} PUBLIC ${links})
  orvenna_unity_batches(orvenna_${folder})
  add_dependencies(orvenna_${folder} orvenna_folders)
  list(APPEND APP_LIBRARIES orvenna_${folder})
endforeach()

# The whole app, for what drives it as the executable does (the benchmarks).
add_library(orvenna_app INTERFACE)
orvenna_folder_links(app_links app)
target_link_libraries(orvenna_app INTERFACE ${app_links})
