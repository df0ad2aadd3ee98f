# The Debian package: `cpack -G DEB` in a build configured with
# -DCMAKE_INSTALL_PREFIX=/usr (scripts/build-deb.sh does both). The package
# installs under the build's own prefix, so the folders compiled into the
# program are the ones the package fills.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zentil)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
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
# The libraries the program and its audio module link, found by dpkg-shlibdeps.
# They are all it needs: Qt's X11 platform plugin comes with libqt6gui6, the
# module's sound libraries are libpulse0 and libasound2 (the package test
# checks what the running program maps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The dialogs' Japanese gothic font, and a sound server to ring through.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-ipafont-gothic, pulseaudio | pipewire-pulse")
include(CPack)
