# SPDX-License-Identifier: GPL-3.0-or-later
# Run at install time (install(CODE) in data/CMakeLists.txt, before the
# install(FILES) rules that install what it writes): writes the files that
# name other installed files by their path, for the prefix of this install
# (cpack installs to /usr from a tree configured for any prefix, so the
# prefix is only known now): the man page names the wake helper, the D-Bus
# service file the program.
# In: MORROWTONE_TEMPLATES (the configured templates' folder), MORROWTONE_OUT
# (where to write), MORROWTONE_APP_ID, and the GNUInstallDirs folders
# MORROWTONE_BINDIR, MORROWTONE_LIBEXECDIR (relative to the prefix, or
# absolute).
foreach(dir BINDIR LIBEXECDIR)
  if(NOT IS_ABSOLUTE "${MORROWTONE_${dir}}")
    set(MORROWTONE_${dir} "${CMAKE_INSTALL_PREFIX}/${MORROWTONE_${dir}}")
  endif()
endforeach()
set(MORROWTONE_WAKE_HELPER_PATH "${MORROWTONE_LIBEXECDIR}/morrowtone/morrowtone-wake")
set(MORROWTONE_PROGRAM_PATH "${MORROWTONE_BINDIR}/morrowtone")

configure_file(${MORROWTONE_TEMPLATES}/morrowtone.1.in ${MORROWTONE_OUT}/morrowtone.1 @ONLY)
# Compressed, as Debian ships man pages.
execute_process(COMMAND gzip -9 -n -c ${MORROWTONE_OUT}/morrowtone.1 OUTPUT_FILE ${MORROWTONE_OUT}/morrowtone.1.gz
                COMMAND_ERROR_IS_FATAL ANY)

configure_file(${MORROWTONE_TEMPLATES}/${MORROWTONE_APP_ID}.service.in ${MORROWTONE_OUT}/${MORROWTONE_APP_ID}.service @ONLY)
