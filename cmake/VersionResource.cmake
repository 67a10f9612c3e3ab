# vantor_add_version_resource(<target>)
#
# Gives an executable its own version information, generated from the project version: a string
# block "041103A4" (language 0x0411, code page 0x03A4) holding FileVersion (the project version),
# ProductVersion (major.minor.patch.0) and the other standard keys, empty; the translation
# 0411/03A4; and the fixed file version. It is placed in the executable's ".vantor_version" section,
# where platform::ExecutableVersionSource reads it back from the file.
include_guard(GLOBAL)

function(_vantor_cxx_string_literal out value)
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\"" "\\\"" value "${value}")
  set(${out} "\"${value}\"" PARENT_SCOPE)
endfunction()

function(vantor_add_version_resource target)
  set(language 0411)
  set(code_page 03A4)

  set(major ${PROJECT_VERSION_MAJOR})
  set(minor ${PROJECT_VERSION_MINOR})
  set(patch ${PROJECT_VERSION_PATCH})
  set(tweak ${PROJECT_VERSION_TWEAK})
  foreach(part major minor patch tweak)
    if("${${part}}" STREQUAL "")
      set(${part} 0)
    endif()
  endforeach()

  set(strings
    Comments ""
    CompanyName ""
    FileDescription ""
    FileVersion "${major}.${minor}.${patch}.${tweak}"
    InternalName ""
    LegalCopyright ""
    LegalTrademarks ""
    OriginalFilename ""
    ProductName ""
    ProductVersion "${major}.${minor}.${patch}.0"
  )
  set(VANTOR_VERSION_ENTRIES "")
  list(LENGTH strings count)
  math(EXPR last "${count} - 1")
  foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET strings ${i} key)
    list(GET strings ${j} value)
    _vantor_cxx_string_literal(key "${key}")
    _vantor_cxx_string_literal(value "${value}")
    string(APPEND VANTOR_VERSION_ENTRIES "    {${key}, ${value}},\n")
  endforeach()

  set(VANTOR_VERSION_BLOCK "${language}${code_page}")
  set(VANTOR_VERSION_LANGUAGE "0x${language}")
  set(VANTOR_VERSION_CODE_PAGE "0x${code_page}")
  set(VANTOR_VERSION_PARTS "${major}, ${minor}, ${patch}, ${tweak}")

  set(generated ${CMAKE_CURRENT_BINARY_DIR}/${target}_version_resource.cpp)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/version_resource.cpp.in ${generated} @ONLY)
  target_sources(${target} PRIVATE ${generated})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
endfunction()
