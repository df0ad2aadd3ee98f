# The Debian package: `cpack -G DEB` in a build configured with
# -DCMAKE_INSTALL_PREFIX=/usr (scripts/build-deb.sh does both). The package
# installs under the build's own prefix, so the folders compiled into the
# program are the ones the package fills.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zentil)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The package depends on the library versions of the Debian release it is
# built on, so its version names that release in Debian's way: 1.1.1.0~deb12
# sorts below 1.1.1.0~deb13, so apt takes the Debian 13 build for an upgrade
# of the Debian 12 one. Built elsewhere it carries the plain version.
cmake_host_system_information(RESULT ZENTIL_OS_ID QUERY DISTRIB_ID)
cmake_host_system_information(RESULT ZENTIL_OS_VERSION QUERY DISTRIB_VERSION_ID)
if(ZENTIL_OS_ID STREQUAL "debian" AND ZENTIL_OS_VERSION MATCHES "^[0-9]+$")
  set(ZENTIL_PACKAGE_VERSION "${PROJECT_VERSION}~deb${ZENTIL_OS_VERSION}")
else()
  set(ZENTIL_PACKAGE_VERSION "${PROJECT_VERSION}")
endif()
set(CPACK_DEBIAN_PACKAGE_VERSION ${ZENTIL_PACKAGE_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop clock with timers, alarms and time signals")
set(CPACK_PACKAGE_DESCRIPTION "A small frameless clock window with a date line, an analog face and a digital
time line, all scaling with the window; five countdown timers, ten weekly
alarms, full-hour and half-hour time signals.")
set(ZENTIL_PACKAGE_MAINTAINER "Zentil developers <zentil@example.org>" CACHE STRING
  "The Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${ZENTIL_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_ZENTIL_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/cmake/strip_comment_sections.cmake)
# The libraries the program and its audio module link, found by dpkg-shlibdeps.
# They are all it needs: Qt's X11 platform plugin comes with libqt6gui6, the
# module's sound libraries are libpulse0 and libasound2 (the package test
# checks what the running program maps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The default faces "Times New Roman" and "Arial" name the metrics the clock's
# text is laid out for: fontconfig draws them with the URW families, which have
# those metrics (without them the lines are cut at the default size).
# The dialogs' Japanese gothic font: their templates are measured for it (it
# is small). CPack adds what dpkg-shlibdeps finds to these.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-urw-base35, fonts-ipafont-gothic")
# A sound server to ring through.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pulseaudio | pipewire-pulse")

# The package's documentation where Debian looks for it: the licence in the
# machine-readable copyright format, made from LICENSE so that the two cannot
# differ, and the changelog (a native package's, gzipped).
file(READ "${CMAKE_SOURCE_DIR}/LICENSE" ZENTIL_LICENSE)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/LICENSE")
string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)" ZENTIL_COPYRIGHT "${ZENTIL_LICENSE}")
set(ZENTIL_COPYRIGHT "${CMAKE_MATCH_1}")
string(FIND "${ZENTIL_LICENSE}" "Permission is hereby granted" ZENTIL_LICENSE_START)
string(SUBSTRING "${ZENTIL_LICENSE}" ${ZENTIL_LICENSE_START} -1 ZENTIL_LICENSE_TEXT)
string(STRIP "${ZENTIL_LICENSE_TEXT}" ZENTIL_LICENSE_TEXT)
# In the copyright format a licence's text is set in by one blank, and an
# empty line is a lone full stop.
string(REPLACE "\n\n" "\n.\n" ZENTIL_LICENSE_TEXT "${ZENTIL_LICENSE_TEXT}")
string(REPLACE "\n" "\n " ZENTIL_LICENSE_TEXT " ${ZENTIL_LICENSE_TEXT}")
configure_file(res/debian/copyright.in copyright @ONLY)
configure_file(res/debian/changelog.in changelog @ONLY)
add_custom_command(OUTPUT changelog.gz
  COMMAND gzip -9n -c changelog > changelog.gz
  DEPENDS ${CMAKE_BINARY_DIR}/changelog)
add_custom_target(zentil_changelog ALL DEPENDS changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/copyright ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

# What lintian tells of the package and is no fault of it, with the reason.
configure_file(res/debian/lintian-overrides.in lintian-overrides @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME zentil)

include(CPack)
