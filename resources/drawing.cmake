# What the drawing pages need: the SDK's fonts, icons and texts, and the whiteboard's backgrounds.

function(copy_page_input source output)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${output}
    DEPENDS ${source}
    VERBATIM)
  set(page_inputs ${page_inputs} ${output} PARENT_SCOPE)
endfunction()

# The SDK's interface is hidden, so of its icons only those that the toolbar shows are served.
set(sdk_assets ${root}/node_modules/@tldraw/assets)
set(patterns fonts/* translations/*.json
  icons/icon/geo-* icons/icon/font-* icons/icon/arrowhead-* icons/icon/tool-frame.svg)
list(TRANSFORM patterns PREPEND ${sdk_assets}/)
file(GLOB files CONFIGURE_DEPENDS RELATIVE ${sdk_assets} ${patterns})
foreach(file ${files})
  copy_page_input(${sdk_assets}/${file} public/${file})
endforeach()

file(GLOB backgrounds CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} whiteboard/*.svg)
foreach(background ${backgrounds})
  copy_page_input(${PROJECT_SOURCE_DIR}/${background} artwork/${background})
endforeach()
