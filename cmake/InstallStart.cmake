# SPDX-License-Identifier: GPL-3.0-or-later
# Runs first when installing (`cmake --install`, cpack): notes the folders
# that this install is about to create, so that the uninstall target removes
# those once they are empty, and no folder that was there before.
#
# The folders are those of the install rules' destinations, read from the
# generated install scripts of MORROWTONE_BINARY_DIR. Like the paths in
# install_manifest.txt they are written without DESTDIR (the uninstall puts
# it back in front), into MORROWTONE_BINARY_DIR/install_created_dirs.txt.

# The autostart entry's folder is decided at install time, under this name.
set(sysconfdir "${MORROWTONE_SYSCONFDIR}")
if(NOT IS_ABSOLUTE "${sysconfdir}")
  if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    set(sysconfdir "/etc")
  else()
    set(sysconfdir "${CMAKE_INSTALL_PREFIX}/${sysconfdir}")
  endif()
endif()

set(record "${MORROWTONE_BINARY_DIR}/install_created_dirs.txt")
# cpack installs into a staging folder of its own (and rewrites
# install_manifest.txt): the package manager removes a package, and no
# uninstall may take the staging paths for installed ones.
if("$ENV{DESTDIR}" MATCHES "/_CPack_Packages/")
  file(REMOVE "${record}")
  return()
endif()

# The first line says where the install went; an install again to the same
# place adds to what the earlier one created.
set(header "# DESTDIR=$ENV{DESTDIR} prefix=${CMAKE_INSTALL_PREFIX}")
set(created "")
if(EXISTS "${record}")
  file(STRINGS "${record}" lines)
  list(POP_FRONT lines previous)
  if(previous STREQUAL header)
    set(created "${lines}")
  endif()
endif()

file(GLOB_RECURSE scripts "${MORROWTONE_BINARY_DIR}/cmake_install.cmake")
list(FILTER scripts EXCLUDE REGEX "/_CPack_Packages/")
foreach(script IN LISTS scripts)
  file(STRINGS "${script}" lines REGEX "DESTINATION \"[^\"]*\"")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "DESTINATION \"([^\"]*)\"" match "${line}")
    string(CONFIGURE "${CMAKE_MATCH_1}" folder)
    if(NOT IS_ABSOLUTE "${folder}")
      set(folder "${CMAKE_INSTALL_PREFIX}/${folder}")
    endif()
    cmake_path(NORMAL_PATH folder)
    string(REGEX REPLACE "/+$" "" folder "${folder}")
    # This folder and those above it, up to the first that is there.
    while(folder AND NOT folder STREQUAL "/" AND NOT EXISTS "$ENV{DESTDIR}${folder}")
      list(APPEND created "${folder}")
      cmake_path(GET folder PARENT_PATH folder)
    endwhile()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES created)
list(JOIN created "\n" text)
file(WRITE "${record}" "${header}\n${text}\n")
