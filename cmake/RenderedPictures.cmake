# SVG pictures rendered to PNG when the program is built, compiled into a target as a GResource
# bundle of their own (it registers itself when the program starts). A window that shows them as
# it starts then needs no SVG renderer; the SVG files stay the source and stay in the program.
#
#   add_rendered_pictures(<target> NAME <bundle name> PREFIX <resource prefix>
#       PICTURES <svg>... SIZES <n>...        -> <prefix>/rendered/<n>/<svg name>.png
#       [ICON <svg> ICON_NAME <name> ICON_SIZES <n>...])
#                                             -> <prefix>/icons/<n>x<n>/apps/<name>.png, where an icon
#                                                theme reading <prefix>/icons finds it by name and size
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

function(add_rendered_pictures target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "NAME;PREFIX;ICON;ICON_NAME" "PICTURES;SIZES;ICON_SIZES")
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${arg_NAME})
  set(pngs)
  set(files)

  # render(<svg> <size> <path in the bundle>)
  function(render svg size path)
    get_filename_component(outdir ${dir}/${path} DIRECTORY)
    add_custom_command(OUTPUT ${dir}/${path}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${outdir}
      COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --output=${dir}/${path} ${svg}
      DEPENDS ${svg} VERBATIM)
    set(pngs ${pngs} ${dir}/${path} PARENT_SCOPE)
    set(files "${files}    <file>${path}</file>\n" PARENT_SCOPE)
  endfunction()

  foreach(size ${arg_SIZES})
    foreach(svg ${arg_PICTURES})
      get_filename_component(name ${svg} NAME_WE)
      render(${svg} ${size} rendered/${size}/${name}.png)
    endforeach()
  endforeach()
  foreach(size ${arg_ICON_SIZES})
    render(${arg_ICON} ${size} icons/${size}x${size}/apps/${arg_ICON_NAME}.png)
  endforeach()

  # Rewritten only when the list changes, so a new configure does not rebuild the bundle.
  set(xml ${dir}.gresource.xml)
  file(CONFIGURE OUTPUT ${xml} CONTENT
"<?xml version=\"1.0\" encoding=\"UTF-8\"?>
<gresources>
  <gresource prefix=\"${arg_PREFIX}\">
${files}  </gresource>
</gresources>
" @ONLY)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${arg_NAME}-resources.c)
  add_custom_command(OUTPUT ${out}
    COMMAND ${GLIB_COMPILE_RESOURCES} --generate-source --sourcedir=${dir} --target=${out} ${xml}
    DEPENDS ${xml} ${pngs} VERBATIM)
  set_source_files_properties(${out} PROPERTIES LANGUAGE C)
  target_sources(${target} PRIVATE ${out})
endfunction()
