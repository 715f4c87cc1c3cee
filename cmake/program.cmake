# add_program(<executable> <library> MAIN <main source> SOURCES <sources> [LINK <libraries>]
#             SUMMARY <what it does, in English> SUMMARY_HU <the same in Hungarian>)
# The program's dialogue and state go into <library>, so tests link it; the executable is
# its main() alone, under the program's exact name. This, and its manual page
# (packaging/man/<executable>.1.in), is all a new program needs: it joins the one list of
# programs, from which run.sh reads its choices and against which the README table is
# checked; it is installed into bin/ with its manual page and menu entry, whose summary line
# the two summaries are; tests check its --help and --version.
function(add_program executable library)
  cmake_parse_arguments(PROGRAM "" "MAIN;SUMMARY;SUMMARY_HU" "SOURCES;LINK" ${ARGN})
  if(NOT PROGRAM_SUMMARY OR NOT PROGRAM_SUMMARY_HU)
    message(FATAL_ERROR "add_program(${executable}): SUMMARY and SUMMARY_HU are needed")
  endif()
  add_library(${library} STATIC ${PROGRAM_SOURCES})
  target_link_libraries(${library} PUBLIC toolkit ${PROGRAM_LINK} PRIVATE project_options)
  add_executable(${executable} ${PROGRAM_MAIN})
  target_link_libraries(${executable} PRIVATE ${library} project_options)
  if(EMSCRIPTEN)
    # The browser edition links every program's library into one module of its own.
    set_target_properties(${executable} PROPERTIES EXCLUDE_FROM_ALL ON)
  endif()
  set_property(GLOBAL APPEND PROPERTY PROGRAMS ${executable})
  set_property(GLOBAL APPEND PROPERTY PROGRAM_LIBRARIES ${library})
  set_property(GLOBAL PROPERTY SUMMARY_${executable} "${PROGRAM_SUMMARY}")
  set_property(GLOBAL PROPERTY SUMMARY_HU_${executable} "${PROGRAM_SUMMARY_HU}")
  # All programs in one bin/, so each lister lies next to the converter that starts it.
  install(TARGETS ${executable} RUNTIME DESTINATION bin COMPONENT programs)
  if(BUILD_TESTING)
    # --help: a paragraph in English and one in Hungarian, each naming the 80x25 console.
    add_test(NAME ${executable}_help COMMAND ${executable} --help)
    set_tests_properties(${executable}_help PROPERTIES PASS_REGULAR_EXPRESSION "80x25.*\n\n.*80x25")
    add_test(NAME ${executable}_version COMMAND ${executable} --version)
    set_tests_properties(${executable}_version PROPERTIES PASS_REGULAR_EXPRESSION "^${executable} ${PROJECT_VERSION}\n$")
  endif()
endfunction()

# Once every folder has declared its programs: the list as a file, one name a line, and
# the check that the README's table names exactly these.
function(finish_program_list)
  get_property(programs GLOBAL PROPERTY PROGRAMS)
  list(JOIN programs "\n" lines)
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/programs.txt CONTENT "${lines}\n")
  if(BUILD_TESTING)
    add_test(NAME readme_lists_the_programs
      COMMAND ${PROJECT_SOURCE_DIR}/tests/check_readme_programs.sh ${PROJECT_SOURCE_DIR}/README.md ${programs})
    add_test(NAME install_puts_the_programs_into_bin
      COMMAND ${PROJECT_SOURCE_DIR}/tests/check_install.sh ${CMAKE_BINARY_DIR} ${programs})
  endif()
endfunction()
cmake_language(DEFER CALL finish_program_list)
