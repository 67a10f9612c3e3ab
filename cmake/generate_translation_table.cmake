# Turns a Qt Linguist translation file (.ts) into C++: a table of (context, source, translation)
# UTF-8 strings, sorted when compiled, and a function that finds a translation by binary search.
#
#   cmake -DTS=<file.ts> -DOUTPUT=<file.cpp> -DNAMESPACE=<ns> -DFUNCTION=<name>
#         [-DHEADER=<header declaring the function>] -P generate_translation_table.cmake
#
# The generated function is
#   std::optional<std::string_view> <NAMESPACE>::<FUNCTION>(std::string_view context,
#                                                           std::string_view source) noexcept
# and answers what Qt's translator answers for the same file compiled with lrelease -nounfinished:
# a message whose translation is unfinished, vanished, obsolete or empty has none.
#
# The file is read as XML the way Qt's own reader does: line ends become \n, entities and
# character references are decoded, text keeps its spaces and newlines, and <byte value="..."/>
# stands for one character. What the table cannot express stops the generation with the file and
# line rather than giving a wrong text: disambiguating comments, plural forms, length variants,
# unknown elements, CDATA sections, text that is not UTF-8, duplicate messages.
#
# Only CMake is needed, so that a build without Python or Qt can run it.
cmake_minimum_required(VERSION 3.25)

foreach(required TS OUTPUT NAMESPACE FUNCTION)
  if(NOT DEFINED ${required} OR "${${required}}" STREQUAL "")
    message(FATAL_ERROR "generate_translation_table.cmake needs -D${required}=...")
  endif()
endforeach()
set(identifier "[A-Za-z_][A-Za-z0-9_]*")
if(NOT NAMESPACE MATCHES "^${identifier}(::${identifier})*$")
  message(FATAL_ERROR "NAMESPACE '${NAMESPACE}' is not a C++ namespace name")
endif()
if(NOT FUNCTION MATCHES "^${identifier}$")
  message(FATAL_ERROR "FUNCTION '${FUNCTION}' is not a C++ identifier")
endif()

get_filename_component(ts_name "${TS}" NAME)
set(line 1)

# Stops the generation, naming the file and the line being read.
function(refuse what)
  message(FATAL_ERROR "${TS}:${line}: ${what}")
endfunction()

# `code` (a Unicode scalar value) as UTF-8, in `out`.
function(utf8_of code out)
  if(code LESS 128)
    string(ASCII ${code} bytes)
  elseif(code LESS 2048)
    math(EXPR b1 "0xC0 | (${code} >> 6)")
    math(EXPR b2 "0x80 | (${code} & 0x3F)")
    string(ASCII ${b1} ${b2} bytes)
  elseif(code LESS 65536)
    math(EXPR b1 "0xE0 | (${code} >> 12)")
    math(EXPR b2 "0x80 | ((${code} >> 6) & 0x3F)")
    math(EXPR b3 "0x80 | (${code} & 0x3F)")
    string(ASCII ${b1} ${b2} ${b3} bytes)
  else()
    math(EXPR b1 "0xF0 | (${code} >> 18)")
    math(EXPR b2 "0x80 | ((${code} >> 12) & 0x3F)")
    math(EXPR b3 "0x80 | ((${code} >> 6) & 0x3F)")
    math(EXPR b4 "0x80 | (${code} & 0x3F)")
    string(ASCII ${b1} ${b2} ${b3} ${b4} bytes)
  endif()
  set(${out} "${bytes}" PARENT_SCOPE)
endfunction()

# The number written in a character reference's digits ("65", "x41"), in `out`.
function(number_of digits out)
  if(digits MATCHES "^x([0-9A-Fa-f]+)$")
    string(REGEX REPLACE "^0+(.)" "\\1" hex "${CMAKE_MATCH_1}")
    string(LENGTH "${hex}" length)
    if(length GREATER 6)
      refuse("character reference '${digits}' is out of range")
    endif()
    math(EXPR value "0x${hex}")
  elseif(digits MATCHES "^[0-9]+$")
    string(REGEX REPLACE "^0+(.)" "\\1" decimal "${digits}")
    string(LENGTH "${decimal}" length)
    if(length GREATER 7)
      refuse("character reference '${digits}' is out of range")
    endif()
    math(EXPR value "${decimal}")
  else()
    refuse("'${digits}' is not a character reference")
  endif()
  set(${out} ${value} PARENT_SCOPE)
endfunction()

# XML character data with its entities and character references decoded, in `out`. Each '&' is
# decoded once, so "&amp;lt;" gives "&lt;".
function(decode_entities text out)
  set(decoded "")
  while(TRUE)
    string(FIND "${text}" "&" at)
    if(at EQUAL -1)
      break()
    endif()
    string(SUBSTRING "${text}" 0 ${at} before)
    string(APPEND decoded "${before}")
    string(SUBSTRING "${text}" ${at} -1 text)
    if(NOT text MATCHES "^&(#?[A-Za-z0-9]*);")
      refuse("a '&' that does not begin an entity (write &amp;)")
    endif()
    set(name "${CMAKE_MATCH_1}")
    string(LENGTH "${CMAKE_MATCH_0}" length)
    string(SUBSTRING "${text}" ${length} -1 text)
    if(name STREQUAL "amp")
      string(APPEND decoded "&")
    elseif(name STREQUAL "lt")
      string(APPEND decoded "<")
    elseif(name STREQUAL "gt")
      string(APPEND decoded ">")
    elseif(name STREQUAL "quot")
      string(APPEND decoded "\"")
    elseif(name STREQUAL "apos")
      string(APPEND decoded "'")
    elseif(name MATCHES "^#(.*)$")
      number_of("${CMAKE_MATCH_1}" code)
      # The characters XML allows: a reference may not stand for any other.
      if(NOT (code EQUAL 9 OR code EQUAL 10 OR code EQUAL 13 OR (code GREATER_EQUAL 32 AND
              code LESS 55296) OR (code GREATER_EQUAL 57344 AND code LESS 65534) OR
              (code GREATER_EQUAL 65536 AND code LESS_EQUAL 1114111)))
        refuse("&${name}; is not a character XML allows")
      endif()
      utf8_of(${code} bytes)
      string(APPEND decoded "${bytes}")
    else()
      refuse("unknown entity &${name};")
    endif()
  endwhile()
  string(APPEND decoded "${text}")
  set(${out} "${decoded}" PARENT_SCOPE)
endfunction()

# The value of attribute `name` in a start tag's attribute text, entities decoded, in `out`
# (empty when absent).
function(attribute_of attributes name out)
  set(value "")
  if(attributes MATCHES "[ \t\n]${name}[ \t\n]*=[ \t\n]*(\"([^\"]*)\"|'([^']*)')")
    decode_entities("${CMAKE_MATCH_2}${CMAKE_MATCH_3}" value)
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# `text` as the inside of a C++ string literal, in `out`: printable ASCII stays as it is but for
# '"', '\' and '?' (which could begin a trigraph), and every other byte is a three-digit octal
# escape, which no following character can extend. Checks on the way that the text is UTF-8.
function(cpp_literal text out)
  string(HEX "${text}" hex)
  string(LENGTH "${hex}" length)
  set(literal "")
  set(continuation 0)
  set(i 0)
  while(i LESS length)
    string(SUBSTRING "${hex}" ${i} 2 byte)
    math(EXPR value "0x${byte}")
    math(EXPR i "${i} + 2")
    if(continuation GREATER 0)
      if(value LESS 128 OR value GREATER_EQUAL 192)
        refuse("the text is not UTF-8 (save the file as UTF-8)")
      endif()
      math(EXPR continuation "${continuation} - 1")
    elseif(value GREATER_EQUAL 240 AND value LESS 245)
      set(continuation 3)
    elseif(value GREATER_EQUAL 224)
      if(value GREATER_EQUAL 245)
        refuse("the text is not UTF-8 (save the file as UTF-8)")
      endif()
      set(continuation 2)
    elseif(value GREATER_EQUAL 194)
      set(continuation 1)
    elseif(value GREATER_EQUAL 128)
      refuse("the text is not UTF-8 (save the file as UTF-8)")
    endif()
    if(value GREATER_EQUAL 32 AND value LESS 127 AND NOT value EQUAL 34 AND NOT value EQUAL 63 AND
       NOT value EQUAL 92)
      string(ASCII ${value} character)
      string(APPEND literal "${character}")
    else()
      math(EXPR high "${value} >> 6")
      math(EXPR middle "(${value} >> 3) & 7")
      math(EXPR low "${value} & 7")
      string(APPEND literal "\\${high}${middle}${low}")
    endif()
  endwhile()
  if(continuation GREATER 0)
    refuse("the text is not UTF-8 (save the file as UTF-8)")
  endif()
  set(${out} "${literal}" PARENT_SCOPE)
endfunction()

file(READ "${TS}" rest)
string(ASCII 239 187 191 byte_order_mark)
string(FIND "${rest}" "${byte_order_mark}" at)
if(at EQUAL 0)
  string(SUBSTRING "${rest}" 3 -1 rest)
endif()
# XML reads CR LF and a lone CR as LF, before anything else.
string(REPLACE "\r\n" "\n" rest "${rest}")
string(REPLACE "\r" "\n" rest "${rest}")

# Drops the first `count` bytes of what is left to read, counting the lines they end.
macro(consume count)
  string(SUBSTRING "${rest}" 0 ${count} consumed)
  string(REGEX MATCHALL "\n" newlines "${consumed}")
  list(LENGTH newlines newline_count)
  math(EXPR line "${line} + ${newline_count}")
  string(SUBSTRING "${rest}" ${count} -1 rest)
endmacro()

set(name_pattern "[A-Za-z_][-A-Za-z0-9_.:]*")
set(space "[ \t\n]")
set(attribute_pattern "${space}+${name_pattern}${space}*=${space}*(\"[^\"]*\"|'[^']*')")
set(start_tag_pattern "^<(${name_pattern})((${attribute_pattern})*)${space}*(/?)>")

set(stack "")          # the open elements, outermost first
set(path "")           # the same, joined by '/'
set(ignored_depth 0)   # inside an element whose content does not matter, its depth; else 0
set(collecting FALSE)  # inside an element whose text is wanted (in `text`)
set(rows "")           # the table's rows, as C++
set(row_count 0)
set(keys "")           # each message's context and source, hex-encoded, to find duplicates
set(message_count 0)

while(NOT rest STREQUAL "")
  string(FIND "${rest}" "<" at)
  if(at EQUAL -1)
    string(LENGTH "${rest}" at)
  endif()
  if(at GREATER 0)
    string(SUBSTRING "${rest}" 0 ${at} characters)
    if(collecting)
      decode_entities("${characters}" decoded)
      string(APPEND text "${decoded}")
    elseif(ignored_depth EQUAL 0 AND NOT characters MATCHES "^${space}*$")
      refuse("text outside an element that holds text")
    endif()
    consume(${at})
    continue()
  endif()

  if(rest MATCHES "^<!--")
    string(FIND "${rest}" "-->" end)
    if(end EQUAL -1)
      refuse("an unterminated comment")
    endif()
    math(EXPR end "${end} + 3")
    consume(${end})
    continue()
  endif()
  if(rest MATCHES "^<\\?")
    string(FIND "${rest}" "?>" end)
    if(end EQUAL -1)
      refuse("an unterminated processing instruction")
    endif()
    string(SUBSTRING "${rest}" 0 ${end} instruction)
    if(instruction MATCHES "^<\\?xml${space}" AND
       instruction MATCHES "encoding${space}*=${space}*[\"']([^\"']*)[\"']")
      string(TOLOWER "${CMAKE_MATCH_1}" encoding)
      if(NOT encoding STREQUAL "utf-8")
        refuse("the file is in ${CMAKE_MATCH_1}; only UTF-8 is read")
      endif()
    endif()
    math(EXPR end "${end} + 2")
    consume(${end})
    continue()
  endif()
  if(rest MATCHES "^<!DOCTYPE[^[>]*>")
    string(LENGTH "${CMAKE_MATCH_0}" end)
    consume(${end})
    continue()
  endif()
  if(rest MATCHES "^<!")
    refuse("CDATA sections and DOCTYPE declarations are not read: write text with entities")
  endif()

  if(rest MATCHES "^</(${name_pattern})${space}*>")
    set(element "${CMAKE_MATCH_1}")
    string(LENGTH "${CMAKE_MATCH_0}" end)
    list(POP_BACK stack open)
    if(NOT element STREQUAL open)
      refuse("</${element}> closes <${open}>")
    endif()
    list(LENGTH stack depth)
    if(ignored_depth GREATER depth)
      set(ignored_depth 0)
    elseif(ignored_depth EQUAL 0)
      if(collecting)
        set(collecting FALSE)
        set(text_${element} "${text}")
        set(seen_${element} TRUE)
        cpp_literal("${text}" literal_${element})
      endif()
      if(path STREQUAL "TS/context/message/comment" AND NOT text_comment STREQUAL "")
        refuse("a message with a disambiguating <comment> (the table has no place for one)")
      endif()
      if(path STREQUAL "TS/context/message")
        if(NOT seen_source)
          refuse("a message without <source>")
        endif()
        math(EXPR message_count "${message_count} + 1")
        string(HEX "${text_name}" context_key)
        string(HEX "${text_source}" source_key)
        set(key "${context_key}_${source_key}")
        if(NOT translation_type STREQUAL "" OR NOT seen_translation OR text_translation STREQUAL "")
          # Not translated: the program shows the source.
        elseif(key IN_LIST keys)
          refuse("a second translation of the same source in context '${text_name}'")
        else()
          list(APPEND keys "${key}")
          string(APPEND rows
                 "      {\"${literal_name}\"sv, \"${literal_source}\"sv,\n"
                 "       \"${literal_translation}\"sv},\n")
          math(EXPR row_count "${row_count} + 1")
        endif()
      endif()
    endif()
    list(JOIN stack "/" path)
    consume(${end})
    continue()
  endif()

  if(NOT rest MATCHES "${start_tag_pattern}")
    refuse("a tag that is not well formed")
  endif()
  set(element "${CMAKE_MATCH_1}")
  set(attributes "${CMAKE_MATCH_2}")
  set(empty_element "${CMAKE_MATCH_5}")
  string(LENGTH "${CMAKE_MATCH_0}" end)
  consume(${end})
  list(LENGTH stack depth)

  if(ignored_depth GREATER 0)
    # Inside an ignored element anything goes.
  elseif(collecting)
    if(NOT element STREQUAL "byte" OR NOT empty_element STREQUAL "/")
      refuse("<${element}> inside <${path}>: only text and <byte value=\"...\"/> are read there")
    endif()
    attribute_of("${attributes}" value digits)
    # <byte> writes a character that XML text cannot hold, as Qt's writer does for control ones.
    number_of("${digits}" code)
    if(code EQUAL 0 OR code GREATER 65535 OR (code GREATER_EQUAL 55296 AND code LESS 57344))
      refuse("<byte value=\"${digits}\"/> is not a character the table can hold")
    endif()
    utf8_of(${code} bytes)
    string(APPEND text "${bytes}")
  elseif(path STREQUAL "" AND element STREQUAL "TS")
  elseif(path STREQUAL "TS" AND element STREQUAL "context")
    set(seen_name FALSE)
  elseif(path STREQUAL "TS/context" AND element STREQUAL "name")
    set(collecting TRUE)
  elseif(path STREQUAL "TS/context" AND element STREQUAL "message")
    if(empty_element STREQUAL "/")
      refuse("a message without <source>")
    endif()
    if(NOT seen_name)
      refuse("a message before its context's <name>")
    endif()
    attribute_of("${attributes}" numerus numerus)
    if(numerus STREQUAL "yes")
      refuse("a message with plural forms (numerus=\"yes\"): the table has one text per message")
    endif()
    foreach(part source translation comment)
      set(seen_${part} FALSE)
      set(text_${part} "")
      set(literal_${part} "")
    endforeach()
    set(translation_type "")
  elseif(path STREQUAL "TS/context/message" AND element MATCHES "^(source|comment)$")
    set(collecting TRUE)
  elseif(path STREQUAL "TS/context/message" AND element STREQUAL "translation")
    attribute_of("${attributes}" type translation_type)
    if(NOT translation_type MATCHES "^(|unfinished|vanished|obsolete)$")
      refuse("a translation of unknown type \"${translation_type}\"")
    endif()
    attribute_of("${attributes}" variants variants)
    if(variants STREQUAL "yes")
      refuse("a translation with length variants: the table has one text per message")
    endif()
    set(collecting TRUE)
  elseif((path STREQUAL "TS" AND element MATCHES "^(defaultcodec|dependencies|extra-.*)$") OR
         (path STREQUAL "TS/context/message" AND element MATCHES
          "^(location|oldsource|oldcomment|extracomment|translatorcomment|userdata|extra-.*)$"))
    # Notes for translators, and where the text came from: nothing the program shows.
    if(NOT empty_element STREQUAL "/")
      math(EXPR ignored_depth "${depth} + 1")
    endif()
  else()
    refuse("<${element}> is not read inside <${path}>")
  endif()

  if(collecting AND NOT element STREQUAL "byte")
    set(text "")
    if(empty_element STREQUAL "/")
      set(collecting FALSE)
      set(text_${element} "")
      set(literal_${element} "")
      set(seen_${element} TRUE)
    endif()
  endif()
  if(element STREQUAL "name" AND path STREQUAL "TS/context")
    set(seen_name TRUE)
  endif()
  if(NOT empty_element STREQUAL "/")
    list(APPEND stack "${element}")
    list(JOIN stack "/" path)
  endif()
endwhile()

if(NOT stack STREQUAL "")
  refuse("the file ends inside <${path}>")
endif()
if(message_count EQUAL 0)
  refuse("no messages")
endif()

set(include_line "")
if(DEFINED HEADER AND NOT HEADER STREQUAL "")
  set(include_line "#include \"${HEADER}\"\n\n")
endif()
if(row_count EQUAL 0)
  set(initialiser "{}")
else()
  set(initialiser "{{\n${rows}  }}")
endif()

file(WRITE "${OUTPUT}" "\
// Generated from ${ts_name} by generate_translation_table.cmake: edit the .ts, not this file.
// ${message_count} messages, ${row_count} translated.
${include_line}#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace ${NAMESPACE} {
namespace {

using namespace std::string_view_literals;

struct Entry {
  std::string_view context;
  std::string_view source;
  std::string_view translation;
};

constexpr bool Before(const Entry& a, const Entry& b) {
  return a.context != b.context ? a.context < b.context : a.source < b.source;
}

// In the .ts file's order; sorted by (context, source) when compiled.
constexpr std::array<Entry, ${row_count}> kEntries = [] {
  std::array<Entry, ${row_count}> entries${initialiser};
  std::sort(entries.begin(), entries.end(), Before);
  return entries;
}();

static_assert(std::adjacent_find(kEntries.begin(), kEntries.end(),
                                 [](const Entry& a, const Entry& b) { return !Before(a, b); }) ==
                  kEntries.end(),
              \"the table is sorted and no message appears twice\");

}  // namespace

std::optional<std::string_view> ${FUNCTION}(std::string_view context,
                                            std::string_view source) noexcept {
  const Entry key{context, source, {}};
  const auto found = std::lower_bound(kEntries.begin(), kEntries.end(), key, Before);
  if (found == kEntries.end() || found->context != context || found->source != source) {
    return std::nullopt;
  }
  return found->translation;
}

}  // namespace ${NAMESPACE}
")
