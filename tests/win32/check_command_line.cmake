# Runs the program with one command line and checks its exit status and what it wrote.
#
#   cmake -DNAME=<test name> -DRUNNER=<emulator, items joined by |> -DPROGRAM=<vantor.exe>
#         -DARGUMENTS=<joined by |>
#         -DSTATUS=<exit status> [-DOUTPUT=<expected standard output>]
#         [-DOUTPUT_REGEX=<regular expression for it>] [-DERROR=<expected standard error>]
#         [-DERROR_REGEX=<regular expression for it>] -P check_command_line.cmake
#
# A stream without a regular expression must be exactly its expected text, empty when none is
# given. "\n" in an expected text stands for a line break.
#
# The program writes lines ending in CR LF, as Windows programs do, to a redirected output; the
# expected texts are given with LF and compared with the CRs removed, after checking that every
# LF has its CR.
string(REPLACE "|" ";" runner "${RUNNER}")
string(REPLACE "|" ";" arguments "${ARGUMENTS}")
# Through files: execute_process would drop the CRs of a captured output.
set(output_file ${CMAKE_CURRENT_BINARY_DIR}/command_line_${NAME}_output.txt)
set(error_file ${CMAKE_CURRENT_BINARY_DIR}/command_line_${NAME}_error.txt)
execute_process(COMMAND ${runner} ${PROGRAM} ${arguments}
                OUTPUT_FILE ${output_file} ERROR_FILE ${error_file} RESULT_VARIABLE status)

# The text of a file without its CRs, and whether each of its LFs follows a CR. file(READ) may drop
# CRs, so they are looked for among the bytes in hexadecimal.
function(read_lines file text_variable crlf_variable)
  file(READ ${file} text)
  file(READ ${file} hex HEX)
  string(REGEX REPLACE "(..)" "\\1 " bytes "${hex}")
  set(crlf TRUE)
  if(bytes MATCHES "(^|(0[0-9a-ce-f]|[1-9a-f][0-9a-f]) )0a ")
    set(crlf FALSE)
  endif()
  string(REPLACE "\r" "" text "${text}")
  set(${text_variable} "${text}" PARENT_SCOPE)
  set(${crlf_variable} ${crlf} PARENT_SCOPE)
endfunction()
read_lines(${output_file} output output_crlf)
read_lines(${error_file} error error_crlf)
file(REMOVE ${output_file} ${error_file})

function(check_stream name text crlf expected expected_regex)
  if(NOT crlf)
    message(FATAL_ERROR "${name} has a line ending without CR:\n${text}")
  endif()
  if("${expected_regex}" STREQUAL "")
    if(NOT "${text}" STREQUAL "${expected}")
      message(FATAL_ERROR "${name} is\n[${text}]\ninstead of\n[${expected}]")
    endif()
  elseif(NOT "${text}" MATCHES "${expected_regex}")
    message(FATAL_ERROR "${name} is\n[${text}]\nwhich does not match ${expected_regex}")
  endif()
endfunction()

if(NOT "${status}" STREQUAL "${STATUS}")
  message(FATAL_ERROR "exit status ${status} instead of ${STATUS}\n"
                      "output: ${output}\nerror: ${error}")
endif()
string(REPLACE "\\n" "\n" OUTPUT "${OUTPUT}")
string(REPLACE "\\n" "\n" ERROR "${ERROR}")
check_stream("standard output" "${output}" ${output_crlf} "${OUTPUT}" "${OUTPUT_REGEX}")
check_stream("standard error" "${error}" ${error_crlf} "${ERROR}" "${ERROR_REGEX}")
