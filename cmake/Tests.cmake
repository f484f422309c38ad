# One test executable per subsystem folder below tests/ (tests/sector/spawner/*.cpp go into
# test_sector), one per platform folder (test_platform_engine) and per tool. Each test is
# labelled with its executable's folder, so `ctest -L sector` runs one folder alone.
# Platform tests link their own platform library and the platform fixtures; the main job's
# tests run the executables and link only the save file; the data server's tests link its
# endpoints; every other test executable links its own folder's library and the libraries its
# sources include (found by following their includes through the headers of tests/), so that
# only the tests that load a real scene link the scenes and, through them, the whole app.
find_package(GTest REQUIRED)
include(GoogleTest)

# The test framework and JSON headers are parsed once, into a precompiled header that every
# test executable reuses.
file(WRITE ${CMAKE_BINARY_DIR}/pch_host.cpp "// Holds the tests' precompiled header.\n")
add_library(orvenna_test_pch STATIC ${CMAKE_BINARY_DIR}/pch_host.cpp)
target_link_libraries(orvenna_test_pch PUBLIC GTest::gtest GTest::gmock orvenna_deps)
target_precompile_headers(orvenna_test_pch PRIVATE
  <gtest/gtest.h> <gmock/gmock.h> <nlohmann/json.hpp> <simdjson.h>
  <string> <vector> <map> <memory> <functional> <optional> <filesystem>)

# tests/support/platform: fixtures that need only the platform (log capture, loop
# runner, scripted local data server); tests/support: fixtures that need the app.
file(GLOB_RECURSE FIXTURE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/platform/*.cpp)
add_library(orvenna_platform_fixtures STATIC ${FIXTURE_SOURCES})
set(fixture_scope PUBLIC)
orvenna_source_dir_definition(${CMAKE_SOURCE_DIR}/tests/support/platform/SourceDir.cpp)
target_include_directories(orvenna_platform_fixtures ${fixture_scope} ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(orvenna_platform_fixtures ${fixture_scope} orvenna_platform_engine GTest::gtest GTest::gmock)

# tests/support: the app's fixtures. AppTest.h needs no scene: its reset runs what the linked
# libraries registered. The fixtures that load a scene include the scenes, which brings
# orvenna_scenes to the executables that use them.
add_library(orvenna_test_support INTERFACE)
target_include_directories(orvenna_test_support INTERFACE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tools)
target_link_libraries(orvenna_test_support INTERFACE orvenna_platform orvenna_platform_fixtures)

set(APP_FOLDERS ${SOURCE_FOLDERS})
list(REMOVE_ITEM APP_FOLDERS platform app)
# The libraries that a test folder's sources include: an include of an app folder
# ("sector/...") links that folder's library, one of the data server's ("dataserver/...") its
# library; an include of a header of tests/ is followed into that header. Includes are read when
# the build is configured, and a change to a test source configures again (under a second).
function(orvenna_test_links out)
  set(queue ${ARGN})
  set(seen "")
  set(links "")
  while(queue)
    list(POP_FRONT queue file)
    if(file IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${file})
    get_filename_component(here ${file} DIRECTORY)
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      string(REGEX MATCH "\"([^\"]+)\"" unused "${line}")
      set(path ${CMAKE_MATCH_1})
      foreach(header ${CMAKE_SOURCE_DIR}/tests/${path} ${here}/${path})
        if(EXISTS ${header} AND NOT IS_DIRECTORY ${header})
          list(APPEND queue ${header})
        endif()
      endforeach()
      string(REGEX MATCH "^([a-z]+)/" unused "${path}")
      set(top ${CMAKE_MATCH_1})
      if(top AND TARGET orvenna_${top} AND top IN_LIST APP_FOLDERS)
        list(APPEND links orvenna_${top})
      elseif(top STREQUAL "dataserver")
        list(APPEND links orvenna_dataserver)
      endif()
    endforeach()
  endwhile()
  list(REMOVE_DUPLICATES links)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${seen})
  set(${out} ${links} PARENT_SCOPE)
endfunction()

# The executable a test source belongs to: the platform or tool folder it is in, else the
# subsystem folder right below tests/.
function(orvenna_test_folder out rel)
  string(REGEX MATCH "^(platform|tools)/[^/]+" folder "${rel}")
  if(NOT folder)
    string(REGEX MATCH "^[^/]+" folder "${rel}")
  endif()
  set(${out} ${folder} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*.cpp)
set(TEST_DIRS "")
foreach(source IN LISTS TEST_SOURCES)
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests ${source})
  get_filename_component(dir ${rel} DIRECTORY)
  if(dir MATCHES "^support" OR dir STREQUAL "")
    continue()
  endif()
  orvenna_test_folder(folder ${dir})
  list(APPEND TEST_DIRS ${folder})
  string(REPLACE "/" "_" key ${folder})
  list(APPEND TEST_FILES_${key} ${source})
endforeach()
list(REMOVE_DUPLICATES TEST_DIRS)

foreach(dir IN LISTS TEST_DIRS)
  string(REPLACE "/" "_" key ${dir})
  add_executable(test_${key} ${TEST_FILES_${key}})
  target_include_directories(test_${key} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_precompile_headers(test_${key} REUSE_FROM orvenna_test_pch)
  orvenna_unity_batches(test_${key})
  if(dir MATCHES "^platform/([a-z]+)")
    target_link_libraries(test_${key} PRIVATE orvenna_platform_${CMAKE_MATCH_1} orvenna_platform_fixtures GTest::gmock_main)
  elseif(dir STREQUAL "app")
    target_link_libraries(test_${key} PRIVATE orvenna_platform_save orvenna_platform_fixtures GTest::gmock_main)
  elseif(dir STREQUAL "tools/dataserver")
    target_link_libraries(test_${key} PRIVATE orvenna_dataserver orvenna_platform_fixtures GTest::gmock_main)
  else()
    orvenna_test_links(included ${TEST_FILES_${key}})
    if(dir IN_LIST APP_FOLDERS)
      list(APPEND included orvenna_${dir})
    endif()
    target_link_libraries(test_${key} PRIVATE ${included} orvenna_test_support GTest::gmock_main)
  endif()
  gtest_discover_tests(test_${key} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "ORVENNA_SOURCE_DIR=${CMAKE_SOURCE_DIR}" LABELS ${dir})
endforeach()

# The end-to-end test of the main job runs the built executables (named in its one source, so
# that the app's other test objects stay the same in any build folder); the data server's tests
# call its endpoints directly.
if(TARGET test_app)
  set_source_files_properties(${CMAKE_SOURCE_DIR}/tests/app/MainJobTest.cpp PROPERTIES
    COMPILE_DEFINITIONS "ORVENNA_EXECUTABLE=\"$<TARGET_FILE:orvenna>\";ORVENNA_DATASERVER_EXECUTABLE=\"$<TARGET_FILE:orvenna-dataserver>\"")
  add_dependencies(test_app orvenna orvenna-dataserver)
endif()
# The folder check refuses a tree where two folders include each other, and declarations in
# which two folders build on each other.
add_test(NAME layers.AnIncludeCycleBetweenTwoFoldersIsRefused
         COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR}/tests/layers/cycle
                 -DFOLDERS_FILE=${CMAKE_SOURCE_DIR}/cmake/Folders.cmake
                 -P ${CMAKE_SOURCE_DIR}/cmake/CheckFolders.cmake)
set_tests_properties(layers.AnIncludeCycleBetweenTwoFoldersIsRefused PROPERTIES
  LABELS layers
  PASS_REGULAR_EXPRESSION "src/model/Record.h: #include \"server/Parser.h\" \\(model does not build on server\\)")
add_test(NAME layers.TwoFoldersDeclaredOnEachOtherAreRefused
         COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR}/tests/layers/cycle
                 -DFOLDERS_FILE=${CMAKE_SOURCE_DIR}/tests/layers/cycle/Folders.cmake
                 -P ${CMAKE_SOURCE_DIR}/cmake/CheckFolders.cmake)
set_tests_properties(layers.TwoFoldersDeclaredOnEachOtherAreRefused PROPERTIES
  LABELS layers
  PASS_REGULAR_EXPRESSION "model builds on server, which is not listed before it")
