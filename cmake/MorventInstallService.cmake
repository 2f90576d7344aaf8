# SPDX-License-Identifier: GPL-3.0-or-later
# Run by `cmake --install`: writes the refresh service with the installed
# program's path. MORVENT_BINDIR, MORVENT_USER_UNIT_DIR and
# MORVENT_SERVICE_TEMPLATE_FILE are set by the install code before it.
set(program "${CMAKE_INSTALL_PREFIX}/${MORVENT_BINDIR}/morvent")
if(program MATCHES "^[A-Za-z0-9/._+-]+$")
  set(MORVENT_EXEC "${program}")
else()
  # systemd's quoting: backslash escapes inside double quotes, %% for a percent
  # sign, $$ for a dollar sign.
  string(REPLACE "\\" "\\\\" program "${program}")
  string(REPLACE "\"" "\\\"" program "${program}")
  string(REPLACE "%" "%%" program "${program}")
  string(REPLACE "$" "$$" program "${program}")
  set(MORVENT_EXEC "\"${program}\"")
endif()
set(unit "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${MORVENT_USER_UNIT_DIR}/morvent-refresh.service")
message(STATUS "Installing: ${unit}")
configure_file("${MORVENT_SERVICE_TEMPLATE_FILE}" "${unit}" @ONLY)
file(CHMOD "${unit}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${unit}")
