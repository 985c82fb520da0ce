# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's hardening set for every target (what dpkg-buildflags gives with
# hardening=+all): fortified C library calls, stack protector and stack clash
# protection, control-flow protection where the processor has it, position
# independent executables, and relocations made read-only before main().
option(MORROWTONE_HARDENING "Build with the Debian hardening flags" ON)
if(NOT MORROWTONE_HARDENING)
  return()
endif()

include(CheckCXXCompilerFlag)
include(CheckPIESupported)

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
check_pie_supported(LANGUAGES CXX)

foreach(flag -fstack-protector-strong -fstack-clash-protection -fcf-protection)
  string(MAKE_C_IDENTIFIER "MORROWTONE_HAS${flag}" have)
  check_cxx_compiler_flag(${flag} ${have})
  if(${have})
    add_compile_options(${flag})
  endif()
endforeach()

# _FORTIFY_SOURCE needs optimisation, so not in Debug builds; and the
# sanitizers and the fuzzer replace the same calls with their own checks.
if(NOT MORROWTONE_SANITIZE AND NOT MORROWTONE_FUZZ)
  add_compile_options($<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE> $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
endif()

add_link_options(-Wl,-z,relro -Wl,-z,now)
