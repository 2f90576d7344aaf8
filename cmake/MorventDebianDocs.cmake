# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack on the staged tree before it is packed: the copyright and
# changelog Debian asks for, the manual gzipped as Debian keeps manuals, and
# the compiler's notes left out of the stripped program as dh_strip leaves them.
file(GLOB_RECURSE staged_manuals "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/man/man1/morvent.1")
if(NOT staged_manuals)
  message(FATAL_ERROR "No manual staged under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
foreach(manual IN LISTS staged_manuals)
  get_filename_component(usr "${manual}" DIRECTORY)
  get_filename_component(usr "${usr}/../../.." ABSOLUTE)
  set(docs "${usr}/share/doc/morvent")
  file(MAKE_DIRECTORY "${docs}")
  file(COPY_FILE "${CPACK_MORVENT_COPYRIGHT}" "${docs}/copyright")
  file(COPY_FILE "${CPACK_MORVENT_CHANGELOG}" "${docs}/changelog")
  # -n keeps the time out of the archive, so that builds compare equal.
  execute_process(COMMAND gzip -9nf "${docs}/changelog" "${manual}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip failed on ${docs}/changelog and ${manual}")
  endif()
  # The compiler's notes, as dh_strip leaves them out: the program's and its
  # Evolution Data Server module's.
  file(GLOB_RECURSE modules "${usr}/lib/*/morvent-eds.so")
  foreach(binary "${usr}/bin/morvent" ${modules})
    execute_process(COMMAND objcopy --remove-section=.comment --remove-section=.note "${binary}"
                    RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "objcopy failed on ${binary}")
    endif()
  endforeach()
  file(CHMOD "${docs}/copyright" "${docs}/changelog.gz" "${manual}.gz"
       PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endforeach()
