# vantor_win32_resources(<out-variable>)
#
# Writes the program's resource script into the build folder and gives its path: the icon from the
# PNG images in data/icons (PNG images in an icon are valid since Windows Vista), the application
# manifest, and the version information made from the project version exactly as the Linux build
# places it in its ELF section (cmake/VersionResource.cmake): a string block "041103A4" with
# FileVersion major.minor.patch.tweak, ProductVersion major.minor.patch.0 and the other standard
# keys empty, the translation 0411/03A4 and the fixed file version.
include_guard(GLOBAL)

function(_vantor_icon_resources)
  set(images "")
  set(directory "")
  set(number 1)
  foreach(size 16 24 32 48 64 128 256)
    set(png ${PROJECT_SOURCE_DIR}/data/icons/${size}x${size}/io.github.vantor.Vantor.png)
    file(SIZE ${png} bytes)
    math(EXPR low "${bytes} & 65535")
    math(EXPR high "${bytes} >> 16")
    set(edge ${size})
    if(size EQUAL 256)
      set(edge 0)
    endif()
    math(EXPR edges "${edge} | (${edge} << 8)")
    string(APPEND images "${number} 3 \"${png}\"  // RT_ICON\n")
    string(APPEND directory "  ${edges}, 0, 1, 32, ${low}, ${high}, ${number},\n")
    math(EXPR number "${number} + 1")
  endforeach()
  # The last entry ends without a comma.
  string(REGEX REPLACE ",\n$" "\n" directory "${directory}")
  math(EXPR count "${number} - 1")
  set(VANTOR_ICON_IMAGES "${images}" PARENT_SCOPE)
  set(VANTOR_ICON_DIRECTORY "${directory}" PARENT_SCOPE)
  set(VANTOR_ICON_COUNT ${count} PARENT_SCOPE)
endfunction()

function(vantor_win32_resources out)
  set(major ${PROJECT_VERSION_MAJOR})
  set(minor ${PROJECT_VERSION_MINOR})
  set(patch ${PROJECT_VERSION_PATCH})
  set(tweak ${PROJECT_VERSION_TWEAK})
  foreach(part major minor patch tweak)
    if("${${part}}" STREQUAL "")
      set(${part} 0)
    endif()
  endforeach()
  set(VANTOR_VERSION_COMMAS "${major},${minor},${patch},${tweak}")
  set(VANTOR_PRODUCT_VERSION_COMMAS "${major},${minor},${patch},0")
  set(VANTOR_MANIFEST_VERSION "${major}.${minor}.${patch}.${tweak}")
  set(VANTOR_VERSION_BLOCK 041103A4)
  set(VANTOR_VERSION_LANGUAGE 0411)
  set(VANTOR_VERSION_CODE_PAGE 03A4)
  set(strings
    Comments "" CompanyName "" FileDescription "" FileVersion "${major}.${minor}.${patch}.${tweak}"
    InternalName "" LegalCopyright "" LegalTrademarks "" OriginalFilename "" ProductName ""
    ProductVersion "${major}.${minor}.${patch}.0")
  set(VANTOR_VERSION_VALUES "")
  list(LENGTH strings count)
  math(EXPR last "${count} - 1")
  foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET strings ${i} key)
    list(GET strings ${j} value)
    string(APPEND VANTOR_VERSION_VALUES "      VALUE \"${key}\", \"${value}\"\n")
  endforeach()
  _vantor_icon_resources()

  set(dir ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  set(VANTOR_MANIFEST ${CMAKE_BINARY_DIR}/src/win32/resources/vantor.manifest)
  configure_file(${dir}/vantor.manifest ${VANTOR_MANIFEST} @ONLY)
  set(script ${CMAKE_BINARY_DIR}/src/win32/resources/vantor.rc)
  configure_file(${dir}/vantor.rc.template ${script} @ONLY)
  set(${out} ${script} PARENT_SCOPE)
endfunction()
