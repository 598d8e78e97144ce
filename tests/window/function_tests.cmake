# Read by CTest: one test PREFIX<function> for each test function that the
# Qt Test program PROGRAM lists, run with ENVIRONMENT (CTest's environment
# modifications) and TIMEOUT. When the program cannot list them (not built,
# or failing at start), one test PREFIX<LISTING> shows why.
set(listing_environment "")
foreach(modification IN LISTS ENVIRONMENT)
  if(modification MATCHES "^([^=]+)=set:(.*)$")
    list(APPEND listing_environment "${CMAKE_MATCH_1}=${CMAKE_MATCH_2}")
  elseif(modification MATCHES "^([^=]+)=unset:$")
    list(APPEND listing_environment "--unset=${CMAKE_MATCH_1}")
  endif()
endforeach()

# The functions are the lines of standard output that are a name and "()"
# alone: Qt's log (a caller's QT_LOGGING_RULES may turn on its debug lines)
# goes to standard error, which is kept apart, and no other line is a name.
set(functions "")
if(EXISTS "${PROGRAM}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env ${listing_environment} "${PROGRAM}" -functions
                  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT ${TIMEOUT})
  if(result EQUAL 0)
    string(REPLACE ";" "\\;" output "${output}")
    string(REPLACE "\n" ";" lines "${output}")
    foreach(line IN LISTS lines)
      if(line MATCHES "^([A-Za-z_][A-Za-z0-9_]*)\\(\\)$")
        list(APPEND functions "${CMAKE_MATCH_1}")
      endif()
    endforeach()
  endif()
endif()

if(functions)
  foreach(function IN LISTS functions)
    # A function may need more of the environment (MODIFICATION_<function>)
    # or fail on what it prints (FAIL_<function>).
    set(modifications ${ENVIRONMENT} ${MODIFICATION_${function}})
    add_test("${PREFIX}${function}" "${PROGRAM}" "${function}")
    set_tests_properties("${PREFIX}${function}" PROPERTIES
                         ENVIRONMENT_MODIFICATION "${modifications}" TIMEOUT ${TIMEOUT})
    if(DEFINED FAIL_${function})
      set_tests_properties("${PREFIX}${function}" PROPERTIES FAIL_REGULAR_EXPRESSION "${FAIL_${function}}")
    endif()
  endforeach()
else()
  add_test("${PREFIX}<${LISTING}>" "${PROGRAM}" -functions)
  set_tests_properties("${PREFIX}<${LISTING}>" PROPERTIES
                       ENVIRONMENT_MODIFICATION "${ENVIRONMENT}" TIMEOUT ${TIMEOUT}
                       FAIL_REGULAR_EXPRESSION ".*")
endif()
