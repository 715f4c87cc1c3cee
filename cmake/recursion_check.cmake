# add_recursion_check(<program target> <function name> <least number of self-call sites>)
# The recursion must still call itself in the built program; the browser edition checks the
# same in its module, where Asyncify leaves it a plain call.
function(add_recursion_check target function min_calls)
  set_property(GLOBAL APPEND PROPERTY RECURSIONS "${function}:${min_calls}")
  set_property(GLOBAL APPEND PROPERTY UNINSTRUMENTED ${function})
  if(BUILD_TESTING)
    add_test(NAME recursion_${target}_${function}
      COMMAND ${PROJECT_SOURCE_DIR}/tests/check_recursion.sh $<TARGET_FILE:${target}> ${function} ${min_calls})
  endif()
endfunction()

# add_measured_form(<program target> <function>...): a measured form that is no recursion
# (an iterative form, or a routine one calls), which Asyncify also leaves a plain call.
function(add_measured_form target)
  set_property(GLOBAL APPEND PROPERTY UNINSTRUMENTED ${ARGN})
endfunction()
