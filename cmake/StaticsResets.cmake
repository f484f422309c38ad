# An app library registers the reset of its statics when it is loaded, from a constant named
# orvenna_<folder>_statics in src/<folder>/StaticsReset.cpp. A shared library brings all its
# objects; a static archive brings only the objects a program calls into, and nothing calls the
# registration, so a program that links the archive asks for that object by the constant's name.
if(NOT ORVENNA_SHARED)
  foreach(folder IN LISTS SOURCE_FOLDERS)
    if(TARGET orvenna_${folder} AND EXISTS ${CMAKE_SOURCE_DIR}/src/${folder}/StaticsReset.cpp)
      target_link_options(orvenna_${folder} INTERFACE LINKER:--undefined=orvenna_${folder}_statics)
    endif()
  endforeach()
endif()
