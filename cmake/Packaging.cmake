# Installs Vantor's desktop integration (desktop entry, AppStream metainfo, icons, man page) and
# describes the Debian package that `cpack -G DEB` builds from the install tree.
# Without the program (VANTOR_BUILD_UI=OFF) there is nothing to install or package. All of it is
# Linux's: the Windows build is packaged otherwise.
if(NOT VANTOR_BUILD_UI OR WIN32)
  return()
endif()

set(VANTOR_APP_ID "io.github.vantor.Vantor")
set(vantor_data_dir ${PROJECT_SOURCE_DIR}/data)
# Build trees configured before the project had a maintainer hold a placeholder on the reserved
# .invalid domain; they take the real one.
if(VANTOR_PACKAGE_MAINTAINER MATCHES "\\.invalid>$")
  unset(VANTOR_PACKAGE_MAINTAINER CACHE)
endif()
set(VANTOR_PACKAGE_MAINTAINER "The Vantor developers <vantor-developers@users.noreply.github.com>"
    CACHE STRING "Maintainer of the Debian package, also named in its changelog and copyright file")

install(FILES ${vantor_data_dir}/${VANTOR_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT desktop)
install(FILES ${vantor_data_dir}/${VANTOR_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT desktop)
install(FILES ${vantor_data_dir}/icons/${VANTOR_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT desktop)
set(VANTOR_ICON_SIZES 16 24 32 48 64 128 256)
foreach(size ${VANTOR_ICON_SIZES})
  install(FILES ${vantor_data_dir}/icons/${size}x${size}/${VANTOR_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          COMPONENT desktop)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/CHANGELOG.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT desktop)

# Debian installs manual pages compressed; -n keeps the archive free of a time stamp.
find_program(VANTOR_GZIP gzip REQUIRED)
set(vantor_man_page ${CMAKE_BINARY_DIR}/data/vantor.1)
add_custom_command(
  OUTPUT ${vantor_man_page}.gz
  COMMAND ${CMAKE_COMMAND} -E copy ${vantor_data_dir}/vantor.1 ${vantor_man_page}
  COMMAND ${VANTOR_GZIP} -9 -n -f ${vantor_man_page}
  DEPENDS ${vantor_data_dir}/vantor.1
  COMMENT "Compressing the manual page"
  VERBATIM)
add_custom_target(vantor_man_page ALL DEPENDS ${vantor_man_page}.gz)
install(FILES ${vantor_man_page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT desktop)

# The package's copyright file in the machine-readable Debian format, its License paragraph made
# from the permission text of LICENSE: each line indented by one space, blank lines written as " .".
file(READ ${PROJECT_SOURCE_DIR}/LICENSE vantor_licence)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
string(FIND "${vantor_licence}" "Permission is hereby granted" vantor_permission_start)
if(vantor_permission_start EQUAL -1)
  message(FATAL_ERROR "LICENSE holds no MIT permission text")
endif()
string(SUBSTRING "${vantor_licence}" ${vantor_permission_start} -1 vantor_licence)
string(STRIP "${vantor_licence}" vantor_licence)
string(REPLACE "\n\n" "\n.\n" vantor_licence "${vantor_licence}")
string(REPLACE "\n" "\n " vantor_licence "${vantor_licence}")
set(vantor_licence_paragraph " ${vantor_licence}")
configure_file(${vantor_data_dir}/debian-copyright.in ${CMAKE_BINARY_DIR}/data/copyright @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/data/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR}
        COMPONENT desktop)

# The Debian changelog. The package's version has no Debian revision, which makes it a native
# package, whose Debian changelog Debian Policy (12.7) names changelog.gz. It is made when CMake
# configures, so that building the program and the manual page is all the package needs.
set(vantor_debian_changelog ${CMAKE_BINARY_DIR}/data/changelog)
configure_file(${vantor_data_dir}/debian-changelog.in ${vantor_debian_changelog} @ONLY)
execute_process(COMMAND ${VANTOR_GZIP} -9 -n -c ${vantor_debian_changelog}
                OUTPUT_FILE ${vantor_debian_changelog}.gz COMMAND_ERROR_IS_FATAL ANY)
install(FILES ${vantor_debian_changelog}.gz DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT desktop)

# The Debian package. The Qt libraries and plugins are Debian 12's; the xcb platform plugin lives
# in qt6-qpa-plugins, and the panel's Japanese texts need a font that has their glyphs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantor)
set(CPACK_PACKAGE_VENDOR "Vantor")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "on-screen protractor and ruler for X11")
set(CPACK_PACKAGE_DESCRIPTION
    "Vantor lays a see-through overlay over the work area of the primary
monitor with three markers, O, A and B. It draws the legs OA and OB, an arc
at O and, on request, the line AB, and a small floating panel shows the angle
at O, the coordinates and the distances in screen pixels. Unfolded, the panel
also shows the triangle centres of OAB and can draw them with their circles.
Clicks on undrawn pixels reach the windows beneath. The panel's texts are
Japanese.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VANTOR_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PROJECT_HOMEPAGE_URL}")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6 (>= 2.34), libgcc-s1 (>= 7), libstdc++6 (>= 11), libqt6core6 (>= 6.4), \
libqt6gui6 (>= 6.4), libqt6widgets6 (>= 6.4), qt6-qpa-plugins (>= 6.4), libx11-6, libxcb-shm0, libxext6, libxfixes3, \
fonts-ipafont-gothic")
# Qt's own translations, which the colour dialog speaks the user's language with.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/" "/out/")
include(CPack)
