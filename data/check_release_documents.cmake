# Checks the documents that describe a release against each other: the Debian copyright file in the
# machine-readable format with the whole licence text, the Debian changelog compressed as Debian
# wants it (gzip -9n) with a well-formed newest entry for this version, a maintainer on a domain
# that can receive mail, and one release date in the AppStream metainfo, CHANGELOG.md, the manual
# page and the Debian changelog.
# Arguments: SOURCE_DIR, COPYRIGHT_FILE, DEBIAN_CHANGELOG (the .gz), GZIP, APP_ID, VERSION,
# MAINTAINER, HOMEPAGE.
cmake_minimum_required(VERSION 3.25)

set(problems "")
function(problem text)
  list(APPEND problems "${text}")
  set(problems "${problems}" PARENT_SCOPE)
endfunction()
string(REPLACE "." "\\." version_regex "${VERSION}")

# Maintainer: "Name <user@host>", the host not on a domain reserved for examples and tests.
if(NOT MAINTAINER MATCHES "^[^<>]+ <[^<>@ ]+@([^<>@ ]+)>$")
  problem("maintainer \"${MAINTAINER}\" is not of the form Name <address>")
elseif(CMAKE_MATCH_1 MATCHES "(^|\\.)(invalid|example|test|localhost|example\\.(com|net|org))$")
  problem("maintainer \"${MAINTAINER}\" is on a reserved domain")
endif()

# The copyright file: its header and Files paragraphs, the copyright holder of LICENSE, and the
# permission text of LICENSE in its License paragraph, each line indented by one space and each
# blank line written as " .".
file(READ ${SOURCE_DIR}/LICENSE licence)
file(READ ${COPYRIGHT_FILE} copyright)
foreach(field
    "^Format: https://www\\.debian\\.org/doc/packaging-manuals/copyright-format/1\\.0/\n"
    "\nUpstream-Name: Vantor\n" "\nUpstream-Contact: ${MAINTAINER}\n" "\nSource: ${HOMEPAGE}\n"
    "\n\nFiles: \\*\nCopyright: [^\n]+\nLicense: MIT\n\n" "\n\nLicense: MIT\n ")
  string(REGEX MATCH "${field}" found "${copyright}")
  if(NOT found)
    string(REPLACE "\n" "\\n" shown "${field}")
    problem("copyright file does not match \"${shown}\"")
  endif()
endforeach()
string(REGEX MATCH "Copyright \\(c\\) ([^\n]+)" holder_line "${licence}")
string(FIND "${copyright}" "\nCopyright: ${CMAKE_MATCH_1}\n" holder_at)
if(NOT holder_line OR holder_at EQUAL -1)
  problem("copyright file does not name the holder of LICENSE, \"${CMAKE_MATCH_1}\"")
endif()
string(FIND "${licence}" "Permission is hereby granted" permission_at)
string(SUBSTRING "${licence}" ${permission_at} -1 permission)
string(STRIP "${permission}" permission)
string(FIND "${copyright}" "\n\nLicense: MIT\n" paragraph_at REVERSE)
math(EXPR paragraph_at "${paragraph_at} + 15")
string(SUBSTRING "${copyright}" ${paragraph_at} -1 paragraph)
string(STRIP "${paragraph}" paragraph)
string(REPLACE "\n .\n" "\n\n" paragraph "${paragraph}")
string(REPLACE "\n " "\n" paragraph "${paragraph}")
if(permission_at EQUAL -1 OR NOT paragraph STREQUAL permission)
  problem("the License paragraph of the copyright file is not the permission text of LICENSE")
endif()

# gzip -9n: deflate, no file name or time stamp in the header, maximum compression.
file(READ ${DEBIAN_CHANGELOG} gzip_header LIMIT 9 HEX)
if(NOT gzip_header STREQUAL "1f8b08000000000002")
  problem("${DEBIAN_CHANGELOG} is not compressed with gzip -9n (header ${gzip_header})")
endif()
execute_process(COMMAND ${GZIP} -d -c ${DEBIAN_CHANGELOG} OUTPUT_VARIABLE changelog
                RESULT_VARIABLE gunzip_result)
if(NOT gunzip_result EQUAL 0)
  problem("${DEBIAN_CHANGELOG} does not decompress")
endif()

# The newest entry: its heading, at least one change, and the trailer line with the maintainer and
# an RFC 5322 date whose weekday is right.
set(month_names Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(day_names Sun Mon Tue Wed Thu Fri Sat)
if(NOT changelog MATCHES "^vantor \\(${version_regex}\\) unstable; urgency=medium\n\n  \\* ")
  problem("the Debian changelog does not start with an entry for vantor ${VERSION}")
endif()
set(dd "[0-9][0-9]")
set(name "[A-Z][a-z][a-z]")
set(rfc5322_date "(${name}), (${dd}) (${name}) (${dd}${dd}) ${dd}:${dd}:${dd} [+-]${dd}${dd}")
string(REGEX MATCH "\n -- ([^\n]+)  ${rfc5322_date}\n" trailer "${changelog}")
set(trailer_maintainer "${CMAKE_MATCH_1}")
set(trailer_weekday "${CMAKE_MATCH_2}")
set(trailer_day "${CMAKE_MATCH_3}")
list(FIND month_names "${CMAKE_MATCH_4}" trailer_month)
set(trailer_year "${CMAKE_MATCH_5}")
if(NOT trailer OR trailer_month EQUAL -1)
  problem("the Debian changelog's newest entry has no trailer line with an RFC 5322 date")
else()
  math(EXPR trailer_month "${trailer_month} + 1")
  math(EXPR trailer_day "${trailer_day}")
  if(NOT trailer_maintainer STREQUAL MAINTAINER)
    problem("the Debian changelog is signed by ${trailer_maintainer}, not ${MAINTAINER}")
  endif()
  # Sakamoto's day of the week, 0 for Sunday.
  set(month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR offset_index "${trailer_month} - 1")
  list(GET month_offsets ${offset_index} month_offset)
  set(y ${trailer_year})
  if(trailer_month LESS 3)
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${month_offset} + ${trailer_day})
                     % 7")
  list(GET day_names ${weekday} expected_weekday)
  if(NOT trailer_weekday STREQUAL expected_weekday)
    problem("the Debian changelog's date says ${trailer_weekday}, but it is a ${expected_weekday}")
  endif()
endif()

# One release date everywhere.
file(READ ${SOURCE_DIR}/data/${APP_ID}.metainfo.xml metainfo)
set(iso_date "(([0-9]+)-([0-9]+)-([0-9]+))")
if(NOT metainfo MATCHES "<release version=\"${version_regex}\" date=\"${iso_date}\"")
  problem("the metainfo has no dated release ${VERSION}")
else()
  set(release_date "${CMAKE_MATCH_1}")
  set(release_year "${CMAKE_MATCH_2}")
  math(EXPR release_month "${CMAKE_MATCH_3}")
  math(EXPR release_day "${CMAKE_MATCH_4}")
  if(trailer AND NOT "${trailer_year}-${trailer_month}-${trailer_day}" STREQUAL
                     "${release_year}-${release_month}-${release_day}")
    problem("the Debian changelog is not dated ${release_date}, the metainfo's release date")
  endif()
  file(STRINGS ${SOURCE_DIR}/CHANGELOG.md changes_heading REGEX "^## \\[${version_regex}\\]")
  if(NOT changes_heading STREQUAL "## [${VERSION}] - ${release_date}")
    problem("CHANGELOG.md's heading \"${changes_heading}\" is not dated ${release_date}")
  endif()
  file(STRINGS ${SOURCE_DIR}/data/vantor.1 man_title REGEX "^\\.TH ")
  if(NOT man_title MATCHES "^\\.TH VANTOR 1 \"${release_date}\" ")
    problem("the manual page's title line \"${man_title}\" is not dated ${release_date}")
  endif()
endif()

if(problems)
  list(JOIN problems "\n  " report)
  message(FATAL_ERROR "release documents:\n  ${report}")
endif()
message(STATUS "release documents: consistent")
