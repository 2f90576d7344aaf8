# SPDX-License-Identifier: GPL-3.0-or-later
# The systemd user units that redraw the calendar after midnight.
#
# The service names the program by its installed path, which is only known at
# install time (`cmake --install --prefix`, CPack's staging), so it is written
# then. The program keeps the same texts (refreshunits.h) to write its own copy
# when it runs from a folder the user's manager does not search.
set(MORVENT_UNIT_TEMPLATES
  ${PROJECT_SOURCE_DIR}/resources/systemd/morvent-refresh.service.in
  ${PROJECT_SOURCE_DIR}/resources/systemd/morvent-refresh.timer)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${MORVENT_UNIT_TEMPLATES})
file(READ ${PROJECT_SOURCE_DIR}/resources/systemd/morvent-refresh.service.in MORVENT_SERVICE_TEMPLATE)
file(READ ${PROJECT_SOURCE_DIR}/resources/systemd/morvent-refresh.timer MORVENT_TIMER_TEXT)
configure_file(${PROJECT_SOURCE_DIR}/src/shortcuts/refreshunits.h.in
               ${PROJECT_BINARY_DIR}/generated/shortcuts/refreshunits.h @ONLY)

set(MORVENT_USER_UNIT_DIR lib/systemd/user)
install(FILES ${PROJECT_SOURCE_DIR}/resources/systemd/morvent-refresh.timer DESTINATION ${MORVENT_USER_UNIT_DIR})
install(CODE "set(MORVENT_BINDIR \"${CMAKE_INSTALL_BINDIR}\")
set(MORVENT_USER_UNIT_DIR \"${MORVENT_USER_UNIT_DIR}\")
set(MORVENT_SERVICE_TEMPLATE_FILE \"${PROJECT_SOURCE_DIR}/resources/systemd/morvent-refresh.service.in\")")
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/MorventInstallService.cmake)
