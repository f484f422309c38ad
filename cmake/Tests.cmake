# One test executable per subsystem folder below tests/ (tests/sector/spawner/*.cpp go into
# test_sector), one per platform folder (test_platform_engine) and per tool. Each test is
# labelled with its executable's folder, so `ctest -L sector` runs one folder alone.
# Platform tests link their own platform library and the platform fixtures; the main job's
# tests run the executables and link only the save file; the data server's tests link its
# endpoints; the other app tests link all fixtures, whose app reset (support/AppTest.h) reaches
# every scene and so every app library.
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

file(GLOB SUPPORT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
if(SUPPORT_SOURCES)
  add_library(orvenna_test_support STATIC ${SUPPORT_SOURCES})
  set(support_scope PUBLIC)
else()
  add_library(orvenna_test_support INTERFACE)
  set(support_scope INTERFACE)
endif()
target_include_directories(orvenna_test_support ${support_scope} ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tools)
target_link_libraries(orvenna_test_support ${support_scope} orvenna_scenes orvenna_platform_fixtures)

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
  if(ORVENNA_UNITY_TESTS)
    # A test source spends most of its compile on what every test source of its folder
    # shares (the app's headers, the framework's templates); a batch compiles that once.
    # The sources of a folder may then share a unit: their file-local helpers need names of
    # their own, and the compiler names any clash.
    set_target_properties(test_${key} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
  if(dir MATCHES "^platform/([a-z]+)")
    target_link_libraries(test_${key} PRIVATE orvenna_platform_${CMAKE_MATCH_1} orvenna_platform_fixtures GTest::gmock_main)
  elseif(dir STREQUAL "app")
    target_link_libraries(test_${key} PRIVATE orvenna_platform_save orvenna_platform_fixtures GTest::gmock_main)
  elseif(dir STREQUAL "tools/dataserver")
    target_link_libraries(test_${key} PRIVATE orvenna_dataserver orvenna_platform_fixtures GTest::gmock_main)
  else()
    target_link_libraries(test_${key} PRIVATE orvenna_test_support GTest::gmock_main)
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
# The search's online and offline answers are compared through the local data server, and
# the country leaderboard shows the flags planted on it, and the walking player plants them.
foreach(served test_search test_menus test_flight)
  if(TARGET ${served})
    target_link_libraries(${served} PRIVATE orvenna_dataserver)
  endif()
endforeach()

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
