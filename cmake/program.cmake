# add_program(<executable> <library> SOURCES <sources> [LINK <libraries>]
#             SUMMARY <what it does, one line of Markdown> SUMMARY_HU <the same in Hungarian>
#             STACK <bytes its recursions need>
#             [FILE_OPTIONS <the C++ constant of its file options> | PARAMETERS file_to_list|as_given]
#             [DEPTH_PROBE <the function that finds how deep its recursions may go on a smaller stack>])
# declares the whole program. Its dialogue and state go into <library>, so tests link it; the
# executable is its main() alone, under the program's exact name. Its body is <lowercase
# name>::run in <folder>/<lowercase name>.h, which also declares the FILE_OPTIONS constant and
# the DEPTH_PROBE it names; its help, <folder>/<lowercase name>_help.txt, is six paragraphs:
# what --help prints, in English and in Hungarian, then the notes the page shows beside it,
# a line each, in English and in Hungarian, then what the page does in place of the command
# line, in English and in Hungarian. This, and its manual page
# (packaging/man/<executable>.1.in), is all a new program needs: the build makes the
# declaration <lowercase name>::kProgram (a platform::Program, in <folder>/<lowercase
# name>_program.h) and the main() from it; it joins the one list of programs, from which
# run.sh reads its choices, the browser edition its registry and its page's list, and the
# layer check the program folders, and against which the README table is checked; it is
# installed into bin/ with its manual page and its menu entry, whose summaries the two are;
# tests check its --help and --version.
# The help file's paragraphs into PROGRAM_<part>_<executable> (HELP_EN, HELP_HU, NOTES_EN,
# NOTES_HU, PAGE_EN, PAGE_HU), and --help's text, the first two, into <out>.
function(read_program_help executable body out)
  set(file ${CMAKE_CURRENT_SOURCE_DIR}/${body}_help.txt)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  file(READ ${file} rest)
  string(REGEX REPLACE "\n$" "" rest "${rest}")
  foreach(part HELP_EN HELP_HU NOTES_EN NOTES_HU PAGE_EN PAGE_HU)
    if("${rest}" STREQUAL "")
      message(FATAL_ERROR "${file}: six paragraphs expected")
    endif()
    string(FIND "${rest}" "\n\n" end)
    if(end EQUAL -1)
      set(paragraph "${rest}")
      set(rest "")
    else()
      string(SUBSTRING "${rest}" 0 ${end} paragraph)
      math(EXPR end "${end} + 2")
      string(SUBSTRING "${rest}" ${end} -1 rest)
    endif()
    set_property(GLOBAL PROPERTY PROGRAM_${part}_${executable} "${paragraph}")
    set(${part} "${paragraph}")
  endforeach()
  if(NOT "${rest}" STREQUAL "")
    message(FATAL_ERROR "${file}: six paragraphs expected")
  endif()
  set(${out} "${HELP_EN}\n\n${HELP_HU}" PARENT_SCOPE)
endfunction()

function(add_program executable library)
  cmake_parse_arguments(PROGRAM "" "SUMMARY;SUMMARY_HU;STACK;FILE_OPTIONS;PARAMETERS;DEPTH_PROBE" "SOURCES;LINK" ${ARGN})
  if(NOT PROGRAM_SUMMARY OR NOT PROGRAM_SUMMARY_HU)
    message(FATAL_ERROR "add_program(${executable}) needs a SUMMARY and a SUMMARY_HU")
  endif()
  if(NOT PROGRAM_STACK MATCHES "^[1-9][0-9]*$")
    message(FATAL_ERROR "add_program(${executable}) needs its STACK in bytes")
  endif()
  if(NOT PROGRAM_PARAMETERS)
    set(PROGRAM_PARAMETERS none)
  elseif(NOT PROGRAM_PARAMETERS MATCHES "^(none|file_to_list|as_given)$")
    message(FATAL_ERROR "add_program(${executable}): PARAMETERS are none, file_to_list or as_given")
  endif()
  # The command line takes no parameters beside file options.
  if(PROGRAM_FILE_OPTIONS AND NOT PROGRAM_PARAMETERS STREQUAL none)
    message(FATAL_ERROR "add_program(${executable}) takes FILE_OPTIONS or PARAMETERS, not both")
  endif()
  set(file_options ${PROGRAM_FILE_OPTIONS})
  if(NOT file_options)
    set(file_options platform::kNoFileOptions)
  endif()
  set(depth_probe ${PROGRAM_DEPTH_PROBE})
  if(NOT depth_probe)
    set(depth_probe nullptr)
  endif()
  string(TOLOWER ${executable} body)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  read_program_help(${executable} ${body} help)
  set(declaration ${PROJECT_BINARY_DIR}/${folder}/${body}_program)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/program_declaration.h.in ${declaration}.h @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/program_declaration.cpp.in ${declaration}.cpp @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/program_main.cpp.in ${PROJECT_BINARY_DIR}/${folder}/${body}_main.cpp @ONLY)
  add_library(${library} STATIC ${PROGRAM_SOURCES} ${declaration}.cpp)
  target_include_directories(${library} PUBLIC ${PROJECT_BINARY_DIR})
  target_link_libraries(${library} PUBLIC toolkit ${PROGRAM_LINK} PRIVATE project_options)
  add_executable(${executable} ${PROJECT_BINARY_DIR}/${folder}/${body}_main.cpp)
  target_link_libraries(${executable} PRIVATE ${library} project_options)
  if(EMSCRIPTEN)
    # The browser edition links every program's library into one module of its own.
    set_target_properties(${executable} PROPERTIES EXCLUDE_FROM_ALL ON)
  endif()
  set_property(GLOBAL APPEND PROPERTY PROGRAMS ${executable})
  set_property(GLOBAL APPEND PROPERTY PROGRAM_LIBRARIES ${library})
  set_property(GLOBAL PROPERTY PROGRAM_SUMMARY_${executable} "${PROGRAM_SUMMARY}")
  set_property(GLOBAL PROPERTY PROGRAM_SUMMARY_HU_${executable} "${PROGRAM_SUMMARY_HU}")
  set_property(GLOBAL PROPERTY PROGRAM_FOLDER_${executable} ${folder})
  # The layers a program folder may include: the measuring programs' also tables/.
  set(layers "platform|toolkit")
  if(tables IN_LIST PROGRAM_LINK)
    set(layers "${layers}|tables")
  endif()
  set_property(GLOBAL APPEND PROPERTY PROGRAM_FOLDER_LAYERS "${folder} ${layers}|${folder}")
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

# The declared programs as C++: an #include of each one's declaration into <includes>, and
# an entry "&<name>::kProgram," a line (after <indent>) into <entries>, for the lists that
# find a program by name.
function(program_declarations includes entries indent)
  get_property(programs GLOBAL PROPERTY PROGRAMS)
  set(include_lines "")
  set(entry_lines "")
  foreach(program ${programs})
    get_property(folder GLOBAL PROPERTY PROGRAM_FOLDER_${program})
    string(TOLOWER ${program} body)
    string(APPEND include_lines "#include \"${folder}/${body}_program.h\"\n")
    string(APPEND entry_lines "${indent}&${body}::kProgram,\n")
  endforeach()
  set(${includes} "${include_lines}" PARENT_SCOPE)
  set(${entries} "${entry_lines}" PARENT_SCOPE)
endfunction()

# Once every folder has declared its programs: the list as a file, one name a line, and
# the check that the README's table names exactly these.
function(finish_program_list)
  get_property(programs GLOBAL PROPERTY PROGRAMS)
  list(JOIN programs "\n" lines)
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/programs.txt CONTENT "${lines}\n")
  set(rows "")
  foreach(program ${programs})
    get_property(summary GLOBAL PROPERTY PROGRAM_SUMMARY_${program})
    string(APPEND rows "| `${program}` | ${summary} |\n")
  endforeach()
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/program_table.md CONTENT "${rows}")
  get_property(folders GLOBAL PROPERTY PROGRAM_FOLDER_LAYERS)
  list(REMOVE_DUPLICATES folders)
  list(JOIN folders "\n" folders)
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/program_folders.txt CONTENT "${folders}\n")
  if(BUILD_TESTING)
    add_test(NAME readme_lists_the_programs
      COMMAND ${PROJECT_SOURCE_DIR}/tests/check_readme_programs.sh ${PROJECT_SOURCE_DIR}/README.md
              ${CMAKE_BINARY_DIR}/program_table.md)
    add_test(NAME install_puts_the_programs_into_bin
      COMMAND ${PROJECT_SOURCE_DIR}/tests/check_install.sh ${CMAKE_BINARY_DIR} ${programs})
  endif()
endfunction()
cmake_language(DEFER CALL finish_program_list)
