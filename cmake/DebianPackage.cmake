# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in the build folder builds
# morrowtone_<version>_<arch>.deb from the install rules, with its library
# dependencies found by dpkg-shlibdeps. packaging/deb/ holds the package's
# own files (copyright, changelog, maintainer scripts).

set(MORROWTONE_DEB_MAINTAINER "Morrowtone Maintainers <${MORROWTONE_MAIL_ADDRESS}>"
    CACHE STRING "Maintainer of the Debian package: name <address>")
set(deb_dir ${PROJECT_SOURCE_DIR}/packaging/deb)
set(deb_out ${CMAKE_BINARY_DIR}/packaging/deb)

# /usr/share/doc/morrowtone: copyright and changelog (made from NEWS by
# cmake/ReleaseNotes.cmake). They go into the package only (component
# "debian", left out of a plain `cmake --install`).
configure_file(${deb_dir}/copyright.in ${deb_out}/copyright @ONLY)
file(CONFIGURE OUTPUT ${deb_out}/changelog CONTENT "${MORROWTONE_DEB_CHANGELOG}" @ONLY)
add_custom_command(OUTPUT ${deb_out}/changelog.gz
  COMMAND gzip -9 -n -c ${deb_out}/changelog > ${deb_out}/changelog.gz
  DEPENDS ${deb_out}/changelog
  VERBATIM)
add_custom_target(morrowtone_deb_files ALL DEPENDS ${deb_out}/changelog.gz)
install(FILES ${deb_out}/copyright ${deb_out}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/morrowtone
        COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME morrowtone)
set(CPACK_PACKAGE_VENDOR "The Morrowtone developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "weekly alarm clock for the desktop")
set(CPACK_PACKAGE_DESCRIPTION [[
Morrowtone keeps one alarm schedule for each day of the week: two alarm
times, each with its own on/off box, and three actions for each day, any of
which may be chosen: play a sound file in a loop, play a track of an audio
CD, and open a file such as a program or a playlist. It can raise the master
volume gently from near silence, waits in the system tray, and starts with
the desktop session of each user who has started it once.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Installs with DESTDIR and the real prefix, so the install rules see /usr
# (the system-wide autostart entry's rule, when on, needs it to put the
# entry under /etc).
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${CMAKE_BINARY_DIR};${PROJECT_NAME};ALL;/"
    "${CMAKE_BINARY_DIR};${PROJECT_NAME};debian;/")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${MORROWTONE_DEB_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${MORROWTONE_WEB_PAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's platform plugins are loaded at run time, so dpkg-shlibdeps cannot see
# them; without one no window can open. The program also uses one thing of
# Qt's X11 platform plugin that is not Qt's API (its signal that the system
# tray came or went, desktop/xembed_tray.cpp), which any other build of Qt
# may change: so it depends on the very Qt it was built with, by the virtual
# package libqt6core6 provides for this, qt6-base-abi (= <version>), read
# here from the build machine's libqt6core6.
execute_process(COMMAND dpkg-query -W -f=\${Provides} libqt6core6
                OUTPUT_VARIABLE qt_core_provides ERROR_QUIET)
string(REGEX MATCH "qt6-base-abi \\(= [^)]+\\)" qt_abi "${qt_core_provides}")
if(NOT qt_abi)
  set(qt_abi "qt6-base-abi (= ${Qt6Core_VERSION})")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, ${qt_abi}")
# The fonts the window was laid out with; xdg-open for files and links;
# setcap, with which the post-install step lets the wake helper wake the
# computer; Qt's own translations, for its standard buttons and dialogs.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, xdg-utils, libcap2-bin, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# Control files: files under /etc are conffiles; any maintainer script found
# in packaging/deb/ goes in, its @MORROWTONE_DEB_AUTOSTART_CLEANUP@ line
# filled in. Earlier packages (up to 0.1.0, the last one packaged with it)
# installed the system-wide autostart entry as a conffile; a package without
# it has dpkg-maintscript-helper remove it on an upgrade from any of them
# (kept, as dpkg does, when the administrator changed it).
set(autostart_last_version 0.1.0)
set(control_extra "")
set(autostart_conffile /etc/xdg/autostart/${MORROWTONE_APP_ID}.desktop)
if(MORROWTONE_INSTALL_AUTOSTART)
  file(WRITE ${deb_out}/conffiles "${autostart_conffile}\n")
  list(APPEND control_extra ${deb_out}/conffiles)
  set(MORROWTONE_DEB_AUTOSTART_CLEANUP ": # the package installs the autostart entry")
else()
  set(MORROWTONE_DEB_AUTOSTART_CLEANUP
      "dpkg-maintscript-helper rm_conffile ${autostart_conffile} ${autostart_last_version} -- \"$@\"")
endif()
foreach(script preinst postinst prerm postrm)
  if(EXISTS ${deb_dir}/${script})
    configure_file(${deb_dir}/${script} ${deb_out}/${script} @ONLY
                   FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                    WORLD_READ WORLD_EXECUTE)
    list(APPEND control_extra ${deb_out}/${script})
  endif()
endforeach()
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA "${control_extra}")

include(CPack)
