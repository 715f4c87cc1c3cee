# cmake -DOUTPUT=<catalogues.cpp> -DCATALOGUES=<language>=<po file>[,...] -P make_catalogues.cmake
# Turns each PO file into a table of the programs' Hungarian texts (msgid) with their
# translations (msgstr). Entries are single strings or strings continued on lines of their
# own, as PO editors write them; an empty msgstr is no translation and is left out. Each text
# becomes a Cp852Literal, so a translation that code page 852 cannot show fails the build.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" catalogues "${CATALOGUES}")
set(tables "")
set(list "")
foreach(catalogue ${catalogues})
  string(REGEX REPLACE "=.*" "" language "${catalogue}")
  string(REGEX REPLACE "^[^=]*=" "" po "${catalogue}")
  file(READ "${po}" text)
  # A semicolon would split CMake's lists: it stands in a placeholder until written out.
  string(REPLACE ";" "@SEMICOLON@" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(entries "")
  set(field "")
  set(id "")
  set(str "")
  list(APPEND lines "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^msgid \"(.*)\"$")
      if(field STREQUAL "str" AND NOT id STREQUAL "" AND NOT str STREQUAL "")
        string(APPEND entries "    {\"${id}\", \"${str}\"},\n")
      endif()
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
      if(field STREQUAL "str" AND NOT id STREQUAL "" AND NOT str STREQUAL "")
        string(APPEND entries "    {\"${id}\", \"${str}\"},\n")
      endif()
      set(field "")
    endif()
  endforeach()
  string(APPEND tables "constexpr Entry k_${language}[] = {\n${entries}};\n")
  string(APPEND list "    {\"${language}\", k_${language}},\n")
endforeach()
string(REPLACE "@SEMICOLON@" ";" tables "${tables}")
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
# Written only when it changed, so a PO edit that changes nothing rebuilds nothing.
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
