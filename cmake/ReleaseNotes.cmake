# SPDX-License-Identifier: GPL-3.0-or-later
# The release notes: NEWS, newest release first, is where each version's notes
# are written; the Debian package's changelog and the metainfo's <releases>
# are made from it. Each release is
#
#   <version> (<YYYY-MM-DD>)
#   ========================
#
#   One paragraph that sums the release up.
#
#   * An item, on as many lines as it takes, the later ones
#     indented by two spaces.
#   * ...
#
# and the lines before the first release are the file's own introduction.
#
# morrowtone_release_notes(NEWS MAINTAINER) sets, in the caller's scope:
#   MORROWTONE_NEWS_VERSION       the newest release's version
#   MORROWTONE_NEWS_DATE          its date
#   MORROWTONE_DEB_CHANGELOG      debian/changelog's text, every release
#   MORROWTONE_METAINFO_RELEASES  the <release> elements, every release

function(_morrowtone_xml_text text out)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(morrowtone_release_notes news maintainer)
  file(STRINGS ${news} lines ENCODING UTF-8)
  set(changelog "")
  set(releases "")
  set(newest_version "")
  set(newest_date "")
  # The release being read: its version and date, its changelog entry and
  # metainfo element so far, and the paragraph or item being read (text
  # joined for the metainfo, lines as written for the changelog).
  set(version "")
  set(entry "")
  set(element "")
  set(part "")
  set(part_kind "")
  set(part_lines "")
  set(items_open FALSE)
  # One line more, empty, ends the last paragraph or item.
  list(APPEND lines "" "0.0.0 (0000-00-00)")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([0-9]+\\.[0-9]+\\.[0-9]+) \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)$")
      set(next_version ${CMAKE_MATCH_1})
      set(next_date ${CMAKE_MATCH_2})
      if(version)
        if(items_open)
          string(APPEND element "        </ul>\n")
        endif()
        execute_process(COMMAND date -u -R -d "${date} 12:00:00" OUTPUT_VARIABLE stamp
                        OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        string(APPEND changelog "morrowtone (${version}) unstable; urgency=medium\n\n${entry}\n -- ${maintainer}  ${stamp}\n\n")
        string(APPEND releases "    <release version=\"${version}\" date=\"${date}\">\n"
                               "      <description>\n${element}      </description>\n    </release>\n")
      endif()
      if(next_version STREQUAL "0.0.0")
        break()
      endif()
      set(version ${next_version})
      set(date ${next_date})
      if(NOT newest_version)
        set(newest_version ${version})
        set(newest_date ${date})
      endif()
      set(entry "")
      set(element "")
      set(items_open FALSE)
      continue()
    endif()
    if(NOT version OR line MATCHES "^=+$")
      continue()
    endif()
    # A paragraph or an item ends at an empty line or the next item.
    if(part_kind AND (line STREQUAL "" OR line MATCHES "^\\* "))
      _morrowtone_xml_text("${part}" text)
      if(part_kind STREQUAL "item")
        if(NOT items_open)
          string(APPEND element "        <ul>\n")
          set(items_open TRUE)
        endif()
        string(APPEND element "          <li>${text}</li>\n")
      else()
        string(APPEND element "        <p>${text}</p>\n")
      endif()
      string(APPEND entry "${part_lines}")
      set(part "")
      set(part_kind "")
      set(part_lines "")
    endif()
    if(line STREQUAL "")
      continue()
    endif()
    if(line MATCHES "^\\* (.*)$")
      set(part_kind item)
      set(part "${CMAKE_MATCH_1}")
      set(part_lines "  * ${CMAKE_MATCH_1}\n")
    elseif(part_kind STREQUAL "item")
      string(STRIP "${line}" text)
      string(APPEND part " ${text}")
      string(APPEND part_lines "    ${text}\n")
    else()
      # The summary, a paragraph of its own; in the changelog, the first
      # item.
      string(STRIP "${line}" text)
      if(part_kind)
        string(APPEND part " ${text}")
        string(APPEND part_lines "    ${text}\n")
      else()
        set(part_kind paragraph)
        set(part "${text}")
        set(part_lines "  * ${text}\n")
      endif()
    endif()
  endforeach()
  if(NOT newest_version)
    message(FATAL_ERROR "${news} holds no release")
  endif()
  set(MORROWTONE_NEWS_VERSION ${newest_version} PARENT_SCOPE)
  set(MORROWTONE_NEWS_DATE ${newest_date} PARENT_SCOPE)
  string(REGEX REPLACE "\n+$" "\n" changelog "${changelog}")
  set(MORROWTONE_DEB_CHANGELOG "${changelog}" PARENT_SCOPE)
  set(MORROWTONE_METAINFO_RELEASES "${releases}" PARENT_SCOPE)
endfunction()
