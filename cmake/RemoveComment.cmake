# SPDX-License-Identifier: GPL-3.0-or-later
# Included by an install(CODE) rule right after a program is installed, with
# `program` (its installed path, without DESTDIR) and `objcopy` set: when
# installing stripped (`cmake --install --strip`, cpack), also drops the
# .comment section (the compiler's version) that strip keeps, as Debian's
# dh_strip does. Runs before anything sets the file's capabilities, which a
# rewrite of the file would drop.
if(CMAKE_INSTALL_DO_STRIP AND objcopy)
  execute_process(COMMAND "${objcopy}" --remove-section=.comment "$ENV{DESTDIR}${program}"
                  RESULT_VARIABLE result ERROR_VARIABLE error)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "objcopy --remove-section=.comment ${program}: ${error}")
  endif()
endif()
