# Script mode: cmake -DROOT=<tree> -DLAYERS="platform;model;..." -P CheckLayers.cmake
# Every folder of src/ in LAYERS may include the folders listed before it and itself, never one
# listed after it: two folders that include each other, or a low one that reaches up, fail here.
# Includes of folders not in LAYERS are not judged.
cmake_minimum_required(VERSION 3.20)
if(NOT DEFINED ROOT OR NOT DEFINED LAYERS)
  message(FATAL_ERROR "CheckLayers.cmake needs ROOT and LAYERS")
endif()

set(refused "")
list(LENGTH LAYERS layer_count)
foreach(folder IN LISTS LAYERS)
  list(FIND LAYERS ${folder} own)
  file(GLOB_RECURSE files ${ROOT}/src/${folder}/*.h ${ROOT}/src/${folder}/*.cpp
       ${ROOT}/src/${folder}/*.inc)
  foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z]+/")
    foreach(line IN LISTS includes)
      string(REGEX MATCH "\"([a-z]+)/" unused "${line}")
      set(target ${CMAKE_MATCH_1})
      list(FIND LAYERS ${target} their)
      if(their GREATER own)
        file(RELATIVE_PATH shown ${ROOT} ${file})
        string(STRIP "${line}" line)
        list(APPEND refused "${shown}: ${line} (${folder} comes before ${target})")
      endif()
    endforeach()
  endforeach()
endforeach()

if(refused)
  list(JOIN refused "\n  " listed)
  string(REPLACE ";" " < " order "${LAYERS}")
  message(FATAL_ERROR "Includes against the folder order ${order}:\n  ${listed}")
endif()
