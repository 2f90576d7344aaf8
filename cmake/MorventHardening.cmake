# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's hardening flags (fortify, stack protector, full RELRO and BINDNOW, and
# whatever else dpkg-buildflags gives for hardening=+all) for the optimised
# builds the package is made from. The optimisation, debug information and
# path-mapping flags are left to CMake's build types, so that builds in
# different folders still share one compiler cache.
option(MORVENT_HARDEN "Use dpkg-buildflags' hardening flags in Release and RelWithDebInfo builds" ON)
find_program(MORVENT_DPKG_BUILDFLAGS dpkg-buildflags)

if(MORVENT_HARDEN AND MORVENT_DPKG_BUILDFLAGS AND NOT MORVENT_SANITIZE AND NOT MORVENT_FUZZ)
  set(morvent_optimised $<CONFIG:Release,RelWithDebInfo>)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${MORVENT_DPKG_BUILDFLAGS} --get ${kind}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^(-g.*|-O.*|-f(file|debug|macro)-prefix-map=.*)$")
    if(kind STREQUAL "LDFLAGS")
      add_link_options("$<${morvent_optimised}:${flags}>")
    else()
      add_compile_options("$<${morvent_optimised}:${flags}>")
    endif()
    string(REPLACE ";" " " shown "${flags}")
    message(STATUS "Hardening ${kind}: ${shown}")
  endforeach()
  # Whether the program built here carries the flags: a generator expression,
  # since multi-configuration generators choose the build type at build time.
  set(MORVENT_HARDENED ${morvent_optimised})
endif()
