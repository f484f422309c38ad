# One benchmark program per .cpp in bench/. They may drive the app as the executable does, so
# its main job is built once for them all.
find_package(benchmark REQUIRED)
add_library(bench_main_job OBJECT ${CMAKE_SOURCE_DIR}/src/app/MainJob.cpp)
target_link_libraries(bench_main_job PUBLIC orvenna_app)
file(GLOB BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
foreach(source IN LISTS BENCH_SOURCES)
  get_filename_component(name ${source} NAME_WE)
  add_executable(bench_${name} ${source})
  target_link_libraries(bench_${name} PRIVATE bench_main_job orvenna_app benchmark::benchmark)
endforeach()
