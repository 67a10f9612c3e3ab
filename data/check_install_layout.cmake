# Installs the desktop integration files into a scratch prefix and checks what a desktop needs to
# find them: every file at its standard path, each PNG icon really of the size its folder names,
# and the names and versions that tie the files together (desktop id, icon name, program name,
# project version); and the copyright file and Debian changelog where Debian looks for them.
# Arguments: BUILD_DIR, STAGE_DIR, SOURCE_DIR, APP_ID, VERSION, ICON_SIZES, INSTALL_DATADIR,
# INSTALL_MANDIR, INSTALL_DOCDIR.
cmake_minimum_required(VERSION 3.25)

set(problems "")
macro(problem text)
  list(APPEND problems "${text}")
endmacro()

file(REMOVE_RECURSE ${STAGE_DIR})
execute_process(
  COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --component desktop --prefix ${STAGE_DIR}
  RESULT_VARIABLE install_result OUTPUT_QUIET)
if(NOT install_result EQUAL 0)
  message(FATAL_ERROR "installing the desktop component failed: ${install_result}")
endif()

set(share ${STAGE_DIR}/${INSTALL_DATADIR})
set(desktop_file ${share}/applications/${APP_ID}.desktop)
set(metainfo_file ${share}/metainfo/${APP_ID}.metainfo.xml)
set(expected
    ${desktop_file}
    ${metainfo_file}
    ${share}/icons/hicolor/scalable/apps/${APP_ID}.svg
    ${STAGE_DIR}/${INSTALL_MANDIR}/man1/vantor.1.gz
    ${STAGE_DIR}/${INSTALL_DOCDIR}/copyright
    ${STAGE_DIR}/${INSTALL_DOCDIR}/changelog.gz)
foreach(size ${ICON_SIZES})
  list(APPEND expected ${share}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(path ${expected})
  if(NOT EXISTS ${path})
    problem("missing ${path}")
  endif()
endforeach()

# A PNG starts with an 8-byte signature and the IHDR chunk, whose width and height are the
# big-endian 32-bit numbers at bytes 16 to 23.
foreach(size ${ICON_SIZES})
  set(png ${share}/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
  if(EXISTS ${png})
    file(READ ${png} signature LIMIT 8 HEX)
    file(READ ${png} dimensions OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING "${dimensions}" 0 8 width_hex)
    string(SUBSTRING "${dimensions}" 8 8 height_hex)
    math(EXPR width "0x${width_hex}")
    math(EXPR height "0x${height_hex}")
    if(NOT signature STREQUAL "89504e470d0a1a0a")
      problem("${png} is not a PNG file")
    elseif(NOT width EQUAL size OR NOT height EQUAL size)
      problem("${png} is ${width}x${height}, expected ${size}x${size}")
    endif()
  endif()
endforeach()

string(REPLACE "." "\\." version_regex "${VERSION}")
function(expect_line file regex what)
  if(EXISTS ${file})
    file(STRINGS ${file} matches REGEX "${regex}")
    if(NOT matches)
      set(problems "${problems};${file}: ${what}" PARENT_SCOPE)
    endif()
  endif()
endfunction()

expect_line(${desktop_file} "^Icon=${APP_ID}$" "Icon is not ${APP_ID}")
expect_line(${desktop_file} "^Exec=vantor( |$)" "Exec does not start the installed program vantor")
expect_line(${desktop_file} "^Name=Vantor$" "Name is not Vantor")
expect_line(${metainfo_file} "<id>${APP_ID}</id>" "id is not ${APP_ID}")
expect_line(${metainfo_file} "<launchable type=\"desktop-id\">${APP_ID}\\.desktop</launchable>"
            "launchable does not name ${APP_ID}.desktop")
expect_line(${metainfo_file} "<binary>vantor</binary>" "does not provide the binary vantor")
expect_line(${metainfo_file} "<release version=\"${version_regex}\"" "has no release ${VERSION}")
expect_line(${SOURCE_DIR}/data/vantor.1 "^\\.TH VANTOR 1 .*\"Vantor ${version_regex}\""
            "is not for ${VERSION}")
expect_line(${SOURCE_DIR}/CHANGELOG.md "^## .*${version_regex}" "has no section for ${VERSION}")

list(FILTER problems EXCLUDE REGEX "^$")
if(problems)
  list(JOIN problems "\n  " report)
  message(FATAL_ERROR "desktop integration layout:\n  ${report}")
endif()
message(STATUS "desktop integration layout: all files in place")
