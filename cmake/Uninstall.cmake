# SPDX-License-Identifier: GPL-3.0-or-later
# The uninstall target: removes every file that install_manifest.txt lists
# (the last `cmake --install` from this build tree), then the folders that
# install created and left empty, deepest first. Both lists hold the paths
# without DESTDIR: uninstall with the DESTDIR the install had.
# Usage: [DESTDIR=...] cmake -DMORROWTONE_BINARY_DIR=<build> -P Uninstall.cmake
set(manifest "${MORROWTONE_BINARY_DIR}/install_manifest.txt")
set(record "${MORROWTONE_BINARY_DIR}/install_created_dirs.txt")
if(NOT EXISTS "${manifest}")
  message(FATAL_ERROR "Nothing to uninstall: no ${manifest} (nothing was installed from this build)")
endif()

file(STRINGS "${manifest}" files)
foreach(file IN LISTS files)
  set(file "$ENV{DESTDIR}${file}")
  if(EXISTS "${file}" OR IS_SYMLINK "${file}")
    message(STATUS "Removing: ${file}")
    file(REMOVE "${file}")
    if(EXISTS "${file}" OR IS_SYMLINK "${file}")
      message(FATAL_ERROR "Could not remove ${file}")
    endif()
  endif()
endforeach()

if(EXISTS "${record}")
  file(STRINGS "${record}" folders)
  # Sorted, a folder comes before those inside it: reversed, after them.
  list(SORT folders)
  list(REVERSE folders)
  foreach(folder IN LISTS folders)
    set(folder "$ENV{DESTDIR}${folder}")
    if(IS_DIRECTORY "${folder}" AND NOT IS_SYMLINK "${folder}")
      file(GLOB inside LIST_DIRECTORIES true "${folder}/*" "${folder}/.*")
      if(NOT inside)
        message(STATUS "Removing folder: ${folder}")
        file(REMOVE_RECURSE "${folder}")
      endif()
    endif()
  endforeach()
  file(REMOVE "${record}")
endif()
file(REMOVE "${manifest}")
