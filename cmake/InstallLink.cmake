# install_bin_link(<program> <directory>): installs bin/<program> as a relative link to
# <directory>/<program>, both as installed. The link is installed by file(INSTALL), so it lands
# in the install manifest and honours DESTDIR and absolute install directories. Its target is
# worked out at install time, as `cmake --install --prefix` may change the prefix.
# The program's directory is noted for the uninstall target, which removes it once empty.
function(install_bin_link program directory)
  set(link_dir ${CMAKE_BINARY_DIR}/install-links/${program})
  install(CODE "
    set(bindir \"${CMAKE_INSTALL_BINDIR}\")
    set(progdir \"${directory}\")
    foreach(d bindir progdir)
      if(NOT IS_ABSOLUTE \"\${\${d}}\")
        set(\${d} \"\${CMAKE_INSTALL_PREFIX}/\${\${d}}\")
      endif()
    endforeach()
    file(RELATIVE_PATH target \"\${bindir}\" \"\${progdir}/${program}\")
    file(REMOVE \"${link_dir}/${program}\")
    file(MAKE_DIRECTORY \"${link_dir}\")
    file(CREATE_LINK \"\${target}\" \"${link_dir}/${program}\" SYMBOLIC)
    file(INSTALL DESTINATION \"\${bindir}\" TYPE FILE FILES \"${link_dir}/${program}\")
    file(APPEND \"${CMAKE_BINARY_DIR}/install_dirs.txt\" \"\${progdir}\\n\")
  ")
endfunction()

# The uninstall target: removes what the install manifest lists, then each program's own
# directory if nothing but empty folders is left in it.
function(add_uninstall_target)
  if(NOT TARGET uninstall)
    add_custom_target(uninstall
      COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -P ${PROJECT_SOURCE_DIR}/cmake/Uninstall.cmake
      VERBATIM)
  endif()
endfunction()
