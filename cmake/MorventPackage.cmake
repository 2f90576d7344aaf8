# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package (cpack -G DEB, or scripts/make-deb.sh around it):
# morvent_<version>_amd64.deb with the program, its Evolution Data Server
# module, its menu entry, icon, manual,
# sample wallpaper and the refresh timer's user units.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME morvent)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The maintainer's address: the one the build names, else the builder's own
# (DEBEMAIL, as Debian's tools use it), else none, which the project has not
# got; scripts/make-deb.sh then tells lintian so.
if(MORVENT_MAIL_ADDRESS)
  set(MORVENT_MAINTAINER "The Morvent developers <${MORVENT_MAIL_ADDRESS}>")
elseif(DEFINED ENV{DEBEMAIL} AND "$ENV{DEBEMAIL}" MATCHES "<")
  set(MORVENT_MAINTAINER "$ENV{DEBEMAIL}")
elseif(DEFINED ENV{DEBEMAIL})
  set(MORVENT_MAINTAINER "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
else()
  set(MORVENT_MAINTAINER "The Morvent developers")
endif()
set(CPACK_PACKAGE_CONTACT "${MORVENT_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop calendar drawn onto the wallpaper")
set(CPACK_PACKAGE_DESCRIPTION
    "Morvent draws a calendar of this month, with holidays, special days and\n"
    "today's mark, onto the desktop wallpaper, and redraws it after midnight\n"
    "and after a resume. Its settings window speaks Traditional Chinese,\n"
    "Japanese or English.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
if(MORVENT_WEB_ADDRESS)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${MORVENT_WEB_ADDRESS})
endif()
# The program's libraries from dpkg-shlibdeps (cmake/MorventDebianDepends.cmake,
# which leaves the Evolution Data Server module's libraries to Recommends); what
# is loaded by name at run time besides: Arial's metric twin for the calendar's
# first-run font and a font with the window's Chinese characters.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-wqy-microhei | fonts-noto-cjk | fonts-arphic-uming")
# Wayland sessions, the GNOME-family desktops' wallpaper keys, the picture on
# layer-shell compositors, and Qt's own translations of the standard buttons.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, gsettings-desktop-schemas, swaybg, qt6-translations-l10n")
# The service behind GNOME's calendars, read where one of them is a source.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xdotool, evolution-data-server")

# Debian's documents, and the manual compressed as Debian keeps them.
string(TIMESTAMP MORVENT_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
set(MORVENT_VERSION ${PROJECT_VERSION})
set(MORVENT_MAINTAINER_LINE "${MORVENT_MAINTAINER}")
configure_file(${PROJECT_SOURCE_DIR}/resources/debian/changelog ${PROJECT_BINARY_DIR}/debian/changelog @ONLY)
set(CPACK_MORVENT_CHANGELOG ${PROJECT_BINARY_DIR}/debian/changelog)
set(CPACK_MORVENT_COPYRIGHT ${PROJECT_SOURCE_DIR}/resources/debian/copyright)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/MorventDebianDocs.cmake
                             ${PROJECT_SOURCE_DIR}/cmake/MorventDebianDepends.cmake)
include(CPack)
