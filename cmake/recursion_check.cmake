# add_recursion_check(<program target> <function name> <least number of self-call sites>)
# The recursion must still call itself in the built program; the browser edition checks the
# same in its module, where Asyncify leaves it a plain call. NAME<*> names every instance of a
# template.
function(add_recursion_check target function min_calls)
  set_property(GLOBAL APPEND PROPERTY RECURSIONS "${function}:${min_calls}")
  set_property(GLOBAL APPEND PROPERTY UNINSTRUMENTED "recursion ${function}")
  if(BUILD_TESTING)
    string(REPLACE "<*>" "" name ${function})
    add_test(NAME recursion_${target}_${name}
      COMMAND ${PROJECT_SOURCE_DIR}/tests/check_recursion.sh $<TARGET_FILE:${target}> ${function} ${min_calls})
  endif()
endfunction()

# add_measured_form(<program target> <function>...): a form the program times (a recursive
# one as well, or a routine one calls), which Asyncify also leaves a plain call; the module
# check also fails where an instrumented function calls it.
function(add_measured_form target)
  list(TRANSFORM ARGN PREPEND "measured ")
  set_property(GLOBAL APPEND PROPERTY UNINSTRUMENTED ${ARGN})
endfunction()

# add_timing_loop(<target> <function>...): a function that holds a timing loop, which must
# stay a function of its own that Asyncify leaves plain; NAME<*> names every instance of a
# template.
function(add_timing_loop target)
  list(TRANSFORM ARGN PREPEND "loop ")
  set_property(GLOBAL APPEND PROPERTY UNINSTRUMENTED ${ARGN})
endfunction()
