# cmake -DOUTPUT=<catalogues.cpp> -DCATALOGUES=<language>=<po file>[,...] [-DFORMAT=js] -P make_catalogues.cmake
# Turns each PO file into a table of the programs' Hungarian texts (msgid) with their
# translations (msgstr). Entries are single strings or strings continued on lines of their
# own, as PO editors write them; an empty msgstr is no translation and is left out. Where the
# Hungarian text is one the console can show, a translation that code page 852 cannot show
# fails the build. With FORMAT=js, the same tables for the browser's page: CATALOGUES, by
# language, each Hungarian text's translation.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" catalogues "${CATALOGUES}")
set(tables "")
set(list "")
set(scripts "")
# The entry read so far, when it is complete: into the table, and into the checks.
macro(add_entry)
  if(field STREQUAL "str" AND NOT id STREQUAL "" AND NOT str STREQUAL "")
    if(FORMAT STREQUAL "js")
      string(APPEND entries "    \"${id}\": \"${str}\",\n")
    else()
      string(APPEND entries "    {\"${id}\", \"${str}\"},\n")
    endif()
    string(APPEND checks "static_assert(showable_alike(\"${id}\", \"${str}\"),\n"
                         "              \"${language}.po: code page 852 lacks a letter of the translation of \\\"${id}\\\"\");\n")
  endif()
endmacro()
foreach(catalogue ${catalogues})
  string(REGEX REPLACE "=.*" "" language "${catalogue}")
  string(REGEX REPLACE "^[^=]*=" "" po "${catalogue}")
  file(READ "${po}" text)
  # A semicolon would split CMake's lists: it stands in a placeholder until written out.
  string(REPLACE ";" "@SEMICOLON@" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(entries "")
  set(checks "")
  set(field "")
  set(id "")
  set(str "")
  list(APPEND lines "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^msgid \"(.*)\"$")
      add_entry()
      set(field id)
      set(id "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^msgstr \"(.*)\"$")
      set(field str)
      set(str "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^\"(.*)\"$" AND field)
      string(APPEND ${field} "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^msg")
      message(FATAL_ERROR "${po}: only msgid and msgstr are understood: ${line}")
    else()
      add_entry()
      set(field "")
    endif()
  endforeach()
  string(APPEND tables "constexpr Entry k_${language}[] = {\n${entries}};\n${checks}")
  string(APPEND list "    {\"${language}\", k_${language}},\n")
  string(APPEND scripts "  ${language}: {\n${entries}  },\n")
endforeach()
string(REPLACE "@SEMICOLON@" ";" tables "${tables}")
string(REPLACE "@SEMICOLON@" ";" scripts "${scripts}")
if(FORMAT STREQUAL "js")
  file(WRITE "${OUTPUT}.new" "// Made by the build from po/*.po (cmake/make_catalogues.cmake).
export const CATALOGUES = Object.freeze({
${scripts}});
")
else()
file(WRITE "${OUTPUT}.new" "// Made by the build from po/*.po (cmake/make_catalogues.cmake).
#include \"platform/catalogue.h\"

namespace platform::catalogue {
namespace {

${tables}
constexpr Catalogue kAll[] = {
${list}};

}  // namespace

std::span<const Catalogue> all() { return kAll; }

}  // namespace platform::catalogue
")
endif()
# Written only when it changed, so a PO edit that changes nothing rebuilds nothing.
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
