# One benchmark program per .cpp in bench/. They may drive the app as the executable does, so
# its main job is built once for them all.
find_package(benchmark REQUIRED)
orvenna_sources(bench_job_sources src/app)
list(FILTER bench_job_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(bench_main_job OBJECT ${bench_job_sources})
target_link_libraries(bench_main_job PUBLIC orvenna_app)
file(GLOB BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
foreach(source IN LISTS BENCH_SOURCES)
  get_filename_component(name ${source} NAME_WE)
  add_executable(bench_${name} ${source})
  target_link_libraries(bench_${name} PRIVATE bench_main_job orvenna_app benchmark::benchmark)
  # The header-only helpers the tests share (scratch directories, the raw save table).
  target_include_directories(bench_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
endforeach()
