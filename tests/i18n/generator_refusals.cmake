# Runs the translation table generator on small .ts files it must refuse, and expects each to stop
# the generation with its reason and line; and on a file with CR LF line ends, which must give what
# the same file with LF gives.
#   cmake -DGENERATOR=<generate_translation_table.cmake> -DWORK_DIR=<folder>
#         -P generator_refusals.cmake
cmake_minimum_required(VERSION 3.25)

set(failures "")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

# `messages` inside a file's one context, <name> on line 4 and the messages from line 5.
function(write_ts path messages)
  file(WRITE "${path}" "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TS version=\"2.1\">\n"
                       "<context>\n    <name>C</name>\n${messages}\n</context>\n</TS>\n")
endfunction()

function(generate ts output result error)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" "-DTS=${ts}" "-DOUTPUT=${output}" -DNAMESPACE=sample
            -DFUNCTION=Text -P "${GENERATOR}"
    RESULT_VARIABLE code ERROR_VARIABLE stderr OUTPUT_QUIET)
  set(${result} "${code}" PARENT_SCOPE)
  set(${error} "${stderr}" PARENT_SCOPE)
endfunction()

# Expects the generator to refuse `messages` with a message that matches `expected`.
function(expect_refusal name messages expected)
  write_ts("${WORK_DIR}/${name}.ts" "${messages}")
  generate("${WORK_DIR}/${name}.ts" "${WORK_DIR}/${name}.cpp" result error)
  # CMake wraps the lines of an error.
  string(REGEX REPLACE "[ \n]+" " " error "${error}")
  if(result EQUAL 0)
    string(APPEND failures "\n  ${name}: accepted")
  elseif(NOT error MATCHES "${expected}")
    string(APPEND failures "\n  ${name}: '${error}' does not say '${expected}'")
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

set(message_ [==[
    <message>
        <source>S</source>
        <translation>T</translation>
    </message>]==])

expect_refusal(disambiguation [==[
    <message>
        <source>S</source>
        <comment>menu</comment>
        <translation>T</translation>
    </message>]==] "disambiguation.ts:7: a message with a disambiguating <comment>")
expect_refusal(plural [==[
    <message numerus="yes">
        <source>%n S</source>
        <translation><numerusform>T</numerusform></translation>
    </message>]==] "plural.ts:5: a message with plural forms")
expect_refusal(length_variants [==[
    <message>
        <source>S</source>
        <translation variants="yes"><lengthvariant>T</lengthvariant></translation>
    </message>]==] "length_variants.ts:7: a translation with length variants")
expect_refusal(unknown_element [==[
    <message>
        <source>S</source>
        <note>?</note>
    </message>]==] "unknown_element.ts:7: <note> is not read inside <TS/context/message>")
expect_refusal(duplicate "${message_}\n${message_}" "duplicate.ts:12: a second translation")
expect_refusal(unknown_entity [==[
    <message>
        <source>S&nbsp;</source>
        <translation>T</translation>
    </message>]==] "unknown_entity.ts:6: unknown entity &nbsp;")
expect_refusal(bare_ampersand [==[
    <message>
        <source>S & T</source>
        <translation>T</translation>
    </message>]==] "bare_ampersand.ts:6: a '&' that does not begin an entity")
expect_refusal(surrogate_reference [==[
    <message>
        <source>S&#xD800;</source>
        <translation>T</translation>
    </message>]==] "surrogate_reference.ts:6: &#xD800; is not a character XML allows")
expect_refusal(cdata [==[
    <message>
        <source><![CDATA[S]]></source>
        <translation>T</translation>
    </message>]==] "cdata.ts:6: CDATA sections")
expect_refusal(crossed_tags [==[
    <message>
        <source>S</translation>
    </message>]==] "crossed_tags.ts:6: </translation> closes <source>")
string(ASCII 233 latin1_e_acute)
expect_refusal(not_utf8
               "    <message>\n        <source>caf${latin1_e_acute}</source>\n    </message>"
               "not_utf8.ts:6: the text is not UTF-8")

# A file whose lines end in CR LF reads as the same file with LF.
write_ts("${WORK_DIR}/lf/lines.ts" [==[
    <message>
        <source>one
two</source>
        <translation>1
2</translation>
    </message>]==])
file(READ "${WORK_DIR}/lf/lines.ts" lf_text)
string(REPLACE "\n" "\r\n" crlf_text "${lf_text}")
file(WRITE "${WORK_DIR}/crlf/lines.ts" "${crlf_text}")
generate("${WORK_DIR}/lf/lines.ts" "${WORK_DIR}/lf/lines.cpp" lf_result lf_error)
generate("${WORK_DIR}/crlf/lines.ts" "${WORK_DIR}/crlf/lines.cpp" crlf_result crlf_error)
if(NOT lf_result EQUAL 0 OR NOT crlf_result EQUAL 0)
  string(APPEND failures "\n  line ends: refused: ${lf_error}${crlf_error}")
else()
  file(READ "${WORK_DIR}/lf/lines.cpp" lf_table)
  file(READ "${WORK_DIR}/crlf/lines.cpp" crlf_table)
  if(NOT lf_table STREQUAL crlf_table)
    string(APPEND failures "\n  line ends: CR LF gives another table than LF")
  elseif(NOT lf_table MATCHES "\"one\\\\012two\"sv")
    string(APPEND failures "\n  line ends: the source's newline is not in the table")
  endif()
endif()

if(NOT failures STREQUAL "")
  message(FATAL_ERROR "The translation table generator:${failures}")
endif()
message(STATUS "The generator refuses what it cannot express and reads CR LF as LF.")
