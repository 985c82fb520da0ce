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

# Written by every install from this build but cpack's, and naming its
# DESTDIR: without it the manifest may be cpack's staging list.
if(NOT EXISTS "${record}")
  message(FATAL_ERROR "Nothing to uninstall: the last install from this build was cpack's, "
                      "or one from before the uninstall target")
endif()
file(STRINGS "${record}" folders)
list(POP_FRONT folders header)
string(REGEX MATCH "^# DESTDIR=(.*) prefix=" match "${header}")
if(NOT match OR NOT CMAKE_MATCH_1 STREQUAL "$ENV{DESTDIR}")
  message(FATAL_ERROR "The last install went to DESTDIR=${CMAKE_MATCH_1}: uninstall with that DESTDIR")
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

if(folders)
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
endif()
file(REMOVE "${record}" "${manifest}")
