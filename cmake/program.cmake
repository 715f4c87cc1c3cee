# add_program(<executable> <library> MAIN <main source> SOURCES <sources> [LINK <libraries>])
# The program's dialogue and state go into <library>, so tests link it; the executable is
# its main() alone, under the program's exact name.
function(add_program executable library)
  cmake_parse_arguments(PROGRAM "" "MAIN" "SOURCES;LINK" ${ARGN})
  add_library(${library} STATIC ${PROGRAM_SOURCES})
  target_link_libraries(${library} PUBLIC toolkit ${PROGRAM_LINK})
  add_executable(${executable} ${PROGRAM_MAIN})
  target_link_libraries(${executable} PRIVATE ${library})
  set_property(GLOBAL APPEND PROPERTY PROGRAM_LIBRARIES ${library})
endfunction()
