# The program icon, the logos and the small icons of the pages.

# render_png(output drawing [rsvg-convert options...])
function(render_png output drawing)
  add_custom_command(
    OUTPUT ${output}
    COMMAND rsvg-convert ${ARGN} --output ${output} ${PROJECT_SOURCE_DIR}/${drawing}
    DEPENDS ${drawing} ${shared_drawings}
    VERBATIM)
endfunction()

# render_artwork(name drawing [RENDER options...] [ENCODE options...]) makes artwork/<name>.webp.
function(render_artwork name drawing)
  cmake_parse_arguments(arg "" "" "RENDER;ENCODE" ${ARGN})
  render_png(rendered/${name}.png ${drawing} ${arg_RENDER})
  add_custom_command(
    OUTPUT artwork/${name}.webp
    COMMAND cwebp -quiet ${arg_ENCODE} rendered/${name}.png -o artwork/${name}.webp
    DEPENDS rendered/${name}.png
    VERBATIM)
  set(page_inputs ${page_inputs} artwork/${name}.webp PARENT_SCOPE)
endfunction()

file(GLOB shared_drawings CONFIGURE_DEPENDS icons/*.css brand/icon.svg)

foreach(size 16 24 32 48 64 128 256)
  render_png(icons/${size}x${size}.png brand/icon.svg --width ${size})
endforeach()

set(program_images 16x16 24x24 32x32 48x48 64x64 256x256)
list(TRANSFORM program_images REPLACE ".+" "icons/\\0.png")
list(TRANSFORM program_images PREPEND --raw= OUTPUT_VARIABLE kept_as_png)
add_custom_command(
  OUTPUT icons/icon.ico
  COMMAND icotool --create --output icons/icon.ico ${kept_as_png}
  DEPENDS ${program_images}
  VERBATIM)
add_custom_target(program_icon ALL DEPENDS icons/icon.ico icons/128x128.png)

set(favicon_images icons/16x16.png icons/32x32.png icons/48x48.png)
add_custom_command(
  OUTPUT public/favicon.ico
  COMMAND icotool --create --bit-depth 32 --output public/favicon.ico ${favicon_images}
  DEPENDS ${favicon_images}
  VERBATIM)
list(APPEND page_inputs public/favicon.ico)

render_artwork(logo brand/wordmark.svg ENCODE -lossless -z 9)
render_artwork(icon_tool_action brand/floating-button.svg ENCODE -q 95 -sharp_yuv)

# The renderer takes one style sheet and follows no import, so each state's is joined to the shared one.
foreach(state normal selected inactive active)
  add_custom_command(
    OUTPUT rendered/${state}.css
    COMMAND ${CMAKE_COMMAND} -E cat ${PROJECT_SOURCE_DIR}/icons/line.css
      ${PROJECT_SOURCE_DIR}/icons/${state}.css > rendered/${state}.css
    DEPENDS icons/line.css icons/${state}.css
    VERBATIM)
  list(APPEND shared_drawings rendered/${state}.css)
endforeach()

# Each drawing of a folder, once for each state; a state is a style sheet.
foreach(family "tools;normal;selected" "navigation;inactive;active")
  list(POP_FRONT family folder)
  file(GLOB drawings CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} icons/${folder}/*.svg)
  foreach(drawing ${drawings})
    cmake_path(GET drawing STEM name)
    foreach(state ${family})
      render_artwork(${folder}/${name}_${state} ${drawing}
        RENDER --width 48 --stylesheet rendered/${state}.css
        ENCODE -lossless)
    endforeach()
  endforeach()
endforeach()
