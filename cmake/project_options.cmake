# The language standard and the warnings of this project's own targets: each links
# project_options privately (add_program does it for the programs), so the system's libraries
# and whatever includes this project never get them.
option(WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)
add_library(project_options INTERFACE)
target_compile_features(project_options INTERFACE cxx_std_20)
target_compile_options(project_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
  $<$<BOOL:${WARNINGS_AS_ERRORS}>:-Werror>)
