# The built-in skins. The programs' builds put skins/ beside the programs.
file(GLOB skin_sources CONFIGURE_DEPENDS skins/*)
add_custom_command(
  OUTPUT skins.stamp
  COMMAND ${node_tools}/tsx ${root}/tools/build-skins.ts ${GLINTPOINT_SKIN_KEY} skins public/skins
  COMMAND ${CMAKE_COMMAND} -E touch skins.stamp
  DEPENDS ${skin_sources} ${root}/tools/build-skins.ts
  COMMENT "Rendering and encrypting the skins"
  VERBATIM)
list(APPEND page_inputs skins.stamp)
