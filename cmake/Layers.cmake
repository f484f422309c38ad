# The order of the source folders: each may include the folders before it and none after it, so
# no two folders lean on each other. A lower folder that needs something of a higher one gets it
# through an interface of its own that the higher one implements (model/CoreLinks.h,
# sector/StellarLook.h, sector/OrbitZoom.h). Checked before the app library is compiled.
set(SOURCE_LAYERS platform model server core extras sector builder flight menus galaxy panels
    search scenes app)

set(layer_sources "")
foreach(folder IN LISTS SOURCE_LAYERS)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.h
       ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp ${CMAKE_SOURCE_DIR}/src/${folder}/*.inc)
  list(APPEND layer_sources ${found})
endforeach()
set(layers_stamp ${CMAKE_BINARY_DIR}/layers.checked)
add_custom_command(
  OUTPUT ${layers_stamp}
  COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} "-DLAYERS=${SOURCE_LAYERS}" -P
          ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${layers_stamp}
  DEPENDS ${layer_sources} ${CMAKE_SOURCE_DIR}/cmake/CheckLayers.cmake
  COMMENT "Checking the folder order of includes"
  VERBATIM)
add_custom_target(orvenna_layers ALL DEPENDS ${layers_stamp})
