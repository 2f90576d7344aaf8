# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack on the staged tree before it is packed: the libraries of the
# program are what the package depends on, those of the Evolution Data Server
# module only what it recommends. The program loads the module at run time and
# starts without it, so a system without libecal (or with another soname of
# it) can install the package.
file(GLOB_RECURSE staged_programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/morvent")
file(GLOB_RECURSE staged_modules "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/morvent-eds.so")
if(NOT staged_programs OR NOT staged_modules)
  message(FATAL_ERROR "The program or its Evolution Data Server module is not staged under "
                      "${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
find_program(MORVENT_SHLIBDEPS dpkg-shlibdeps REQUIRED)
# dpkg-shlibdeps reads a debian/control of the folder it runs in.
set(work "${CPACK_TOPLEVEL_DIRECTORY}/shlibdeps")
file(MAKE_DIRECTORY "${work}/debian")
file(WRITE "${work}/debian/control" "")
set(arguments)
foreach(program IN LISTS staged_programs)
  list(APPEND arguments "-e${program}")
endforeach()
list(APPEND arguments -dRecommends)
foreach(module IN LISTS staged_modules)
  list(APPEND arguments "-e${module}")
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C ${MORVENT_SHLIBDEPS} --ignore-missing-info -O ${arguments}
                WORKING_DIRECTORY "${work}"
                OUTPUT_VARIABLE found
                ERROR_VARIABLE complaints
                RESULT_VARIABLE failed)
file(REMOVE_RECURSE "${work}")
if(failed)
  message(FATAL_ERROR "dpkg-shlibdeps failed: ${complaints}")
endif()
# dpkg-shlibdeps leaves out of Recommends what Depends already holds.
foreach(field Depends Recommends)
  string(TOUPPER ${field} upper)
  if(found MATCHES "shlibs:${field}=([^\n]*)")
    set(CPACK_DEBIAN_PACKAGE_${upper} "${CMAKE_MATCH_1}, ${CPACK_DEBIAN_PACKAGE_${upper}}")
  endif()
endforeach()
if(NOT CPACK_DEBIAN_PACKAGE_RECOMMENDS MATCHES "libecal" OR CPACK_DEBIAN_PACKAGE_DEPENDS MATCHES "libecal|libedataserver")
  message(FATAL_ERROR "libecal is not left to Recommends alone: ${found}")
endif()
