# Configures the project in a scratch build folder twice: over an account file of the user's,
# which must stay as it was, and with none, when the delivered file must be put there.
#   cmake -DSOURCE=<project> -DWORK=<scratch folder> -P keeps_account_file.cmake
file(REMOVE_RECURSE ${WORK})
set(accounts ${WORK}/bin/accounts.conf)
set(users_own "# the user's own accounts\n")
file(WRITE ${accounts} ${users_own})

function(configure)
  # The smallest build that places the account file: no tests, benchmarks or video, whose
  # libraries a machine that builds for another system need not have.
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${WORK} -G Ninja -DBUILD_TESTING=OFF
                          -DQUOVA_VIDEO=OFF
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "configuring failed: ${errors}")
  endif()
endfunction()

configure()
file(READ ${accounts} after)
if(NOT after STREQUAL users_own)
  message(FATAL_ERROR "the build replaced an existing ${accounts}")
endif()

file(REMOVE ${accounts})
configure()
file(READ ${accounts} made)
file(READ ${SOURCE}/flightdesk/accounts.conf delivered)
if(NOT made STREQUAL delivered)
  message(FATAL_ERROR "the build did not put the delivered accounts in ${accounts}")
endif()
file(REMOVE_RECURSE ${WORK})
