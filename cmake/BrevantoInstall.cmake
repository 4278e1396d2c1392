# SPDX-License-Identifier: GPL-3.0-or-later
# What a Linux desktop needs to find the program: the menu entry, the icons, the file
# types, the software centre's description and the manual page. The samples and the
# help document are not installed: the program carries its own copies and reads only
# those. And the Debian package made by `cmake --build build --target package`.

set(BREVANTO_APP_ID io.github.brevanto.Brevanto)
set(desktop_dir ${PROJECT_SOURCE_DIR}/data/desktop)

foreach(size 16 32 48 64 128 256)
  install(FILES ${desktop_dir}/icons/${size}x${size}/${BREVANTO_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${desktop_dir}/icons/${BREVANTO_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${desktop_dir}/${BREVANTO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${desktop_dir}/${BREVANTO_APP_ID}.mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${BREVANTO_APP_ID}.xml)
install(FILES ${desktop_dir}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/brevanto)

# The menu entry names the program by its full path, known only at install time (the
# prefix may be given to `cmake --install`): an install into ~/.local then starts from
# the menu before ~/.local/bin is on PATH. After a direct install (no DESTDIR, as a
# package build has) the desktop's caches learn the new file types at once.
install(CODE "
  if(IS_ABSOLUTE \"${CMAKE_INSTALL_BINDIR}\")
    set(BREVANTO_EXEC \"${CMAKE_INSTALL_BINDIR}/brevanto\")
  else()
    set(BREVANTO_EXEC \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/brevanto\")
  endif()
  set(data \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}\")
  if(IS_ABSOLUTE \"${CMAKE_INSTALL_DATADIR}\")
    set(data \"${CMAKE_INSTALL_DATADIR}\")
  endif()
  set(entry \"\$ENV{DESTDIR}\${data}/applications/${BREVANTO_APP_ID}.desktop\")
  message(STATUS \"Installing: \${entry}\")
  configure_file(\"${desktop_dir}/${BREVANTO_APP_ID}.desktop.in\" \"\${entry}\" @ONLY)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${entry}\")
  # The manual page and the changelog compressed, as man and Debian expect them.
  set(mandir \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_MANDIR}\")
  if(IS_ABSOLUTE \"${CMAKE_INSTALL_MANDIR}\")
    set(mandir \"${CMAKE_INSTALL_MANDIR}\")
  endif()
  foreach(pair \"${desktop_dir}/brevanto.1|\$ENV{DESTDIR}\${mandir}/man1/brevanto.1.gz\"
               \"${desktop_dir}/changelog|\$ENV{DESTDIR}\${data}/doc/brevanto/changelog.gz\")
    string(REPLACE \"|\" \";\" pair \"\${pair}\")
    list(GET pair 0 from)
    list(GET pair 1 to)
    get_filename_component(folder \"\${to}\" DIRECTORY)
    file(MAKE_DIRECTORY \"\${folder}\")
    message(STATUS \"Installing: \${to}\")
    execute_process(COMMAND gzip -9 -n -c \"\${from}\" OUTPUT_FILE \"\${to}\" RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR \"gzip could not write \${to}\")
    endif()
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${to}\")
  endforeach()
  if(\"\$ENV{DESTDIR}\" STREQUAL \"\")
    find_program(update_mime update-mime-database)
    find_program(update_desktop update-desktop-database)
    if(update_mime)
      execute_process(COMMAND \"\${update_mime}\" \"\${data}/mime\")
    endif()
    if(update_desktop)
      execute_process(COMMAND \"\${update_desktop}\" -q \"\${data}/applications\")
    endif()
  endif()
")

# The Debian package: /usr, its library dependencies from dpkg-shlibdeps, and the
# fonts the screens were measured with.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brevanto)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Brevanto")
set(CPACK_PACKAGE_CONTACT "Brevanto developers <brevanto@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "lottery draw database, number picker and checker")
set(CPACK_PACKAGE_DESCRIPTION
    "Keeps a database of past winning draws of a number lottery (6/49 and the like),\n\
counts how often each number was drawn, shows the counts as a bar chart, picks\n\
random numbers, checks numbers against every past draw, and keeps a small\n\
investment sheet of ticket costs and winnings.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The menu entry is written with the prefix CPack installs under, not its staging folder.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/COPYING)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
include(CPack)
