# vantor_add_translation_table(TARGET <library> TS <file.ts> NAMESPACE <namespace>
#                              FUNCTION <name> [HEADER <header>])
#
# Makes a static library that looks the translations of a Qt Linguist file up without Qt:
#   std::optional<std::string_view> <NAMESPACE>::<FUNCTION>(std::string_view context,
#                                                           std::string_view source) noexcept
# The C++ is generated when the library is built, by generate_translation_table.cmake run with
# CMake itself, so the build needs neither Qt nor Python, and editing the .ts regenerates it.
# HEADER, the header that declares the function, is included by the generated source so that the
# compiler checks the two agree; the caller gives the library the include path that finds it.
include_guard(GLOBAL)

function(vantor_add_translation_table)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "TARGET;TS;NAMESPACE;FUNCTION;HEADER" "")
  if(NOT arg_TARGET OR NOT arg_TS OR NOT arg_NAMESPACE OR NOT arg_FUNCTION)
    message(FATAL_ERROR "vantor_add_translation_table needs TARGET, TS, NAMESPACE and FUNCTION")
  endif()
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR
            "vantor_add_translation_table: unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()

  set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/generate_translation_table.cmake)
  get_filename_component(ts ${arg_TS} ABSOLUTE)
  get_filename_component(stem ${ts} NAME_WE)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${arg_TARGET}_${stem}.cpp)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DTS=${ts} -DOUTPUT=${output} -DNAMESPACE=${arg_NAMESPACE}
            -DFUNCTION=${arg_FUNCTION} -DHEADER=${arg_HEADER}
            -P ${script}
    DEPENDS ${ts} ${script}
    COMMENT "Generating the translation table of ${stem}.ts"
    VERBATIM)
  add_library(${arg_TARGET} STATIC ${output})
  target_compile_features(${arg_TARGET} PUBLIC cxx_std_20)
endfunction()
