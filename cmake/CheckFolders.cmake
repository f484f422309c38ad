# Script mode: cmake -DROOT=<tree> -DFOLDERS_FILE=<declarations> -P CheckFolders.cmake
# The declarations (cmake/Folders.cmake) name the folders of src/ in SOURCE_FOLDERS and what
# each builds on in FOLDER_DEPS_<folder>. Refused: a folder that builds on one not listed before
# it (so a cycle cannot be declared), and an include of a folder that the including folder does
# not build on. Includes of folders not declared are not judged.
cmake_minimum_required(VERSION 3.20)
if(NOT DEFINED ROOT OR NOT DEFINED FOLDERS_FILE)
  message(FATAL_ERROR "CheckFolders.cmake needs ROOT and FOLDERS_FILE")
endif()
include(${FOLDERS_FILE})

set(refused "")
set(before "")
foreach(folder IN LISTS SOURCE_FOLDERS)
  foreach(dep IN LISTS FOLDER_DEPS_${folder})
    if(NOT dep IN_LIST before)
      list(APPEND refused "${folder} builds on ${dep}, which is not listed before it")
    endif()
  endforeach()
  list(APPEND before ${folder})
endforeach()

foreach(folder IN LISTS SOURCE_FOLDERS)
  file(GLOB_RECURSE files ${ROOT}/src/${folder}/*.h ${ROOT}/src/${folder}/*.cpp
       ${ROOT}/src/${folder}/*.inc)
  foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z]+/")
    foreach(line IN LISTS includes)
      string(REGEX MATCH "\"([a-z]+)/" unused "${line}")
      set(target ${CMAKE_MATCH_1})
      if(target STREQUAL folder OR NOT target IN_LIST SOURCE_FOLDERS
         OR target IN_LIST FOLDER_DEPS_${folder})
        continue()
      endif()
      file(RELATIVE_PATH shown ${ROOT} ${file})
      string(STRIP "${line}" line)
      list(APPEND refused "${shown}: ${line} (${folder} does not build on ${target})")
    endforeach()
  endforeach()
endforeach()

if(refused)
  list(JOIN refused "\n  " listed)
  message(FATAL_ERROR "Against the folder declarations in ${FOLDERS_FILE}:\n  ${listed}")
endif()
