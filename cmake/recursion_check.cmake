# add_recursion_check(<program target> <function name> <least number of self-call sites>)
function(add_recursion_check target function min_calls)
  if(EMSCRIPTEN)
    # The browser edition checks the same recursions in its module.
    set_property(GLOBAL APPEND PROPERTY RECURSIONS "${function}:${min_calls}")
  endif()
  if(BUILD_TESTING)
    add_test(NAME recursion_${target}_${function}
      COMMAND ${PROJECT_SOURCE_DIR}/tests/check_recursion.sh $<TARGET_FILE:${target}> ${function} ${min_calls})
  endif()
endfunction()
