# Lints the web page's modules with ESLint, which fails on any error or
# warning. ESLint and its packages come from the pinned package-lock.json
# beside the configuration, installed by npm ci into WORK once and again
# whenever the lock changes; a machine without npm fails rather than skips.
# Usage: cmake -DNODE=... -DNPM=... -DSOURCE=<src/platform/web> -DWORK=<dir> -P page_lint.cmake

foreach(tool NODE NPM)
  if(NOT ${tool})
    message(FATAL_ERROR "${tool} not found: the page's lint needs Node.js and npm "
                        "(scripts/install-deps.sh)")
  endif()
endforeach()

set(lock ${SOURCE}/package-lock.json)
set(eslint ${WORK}/node_modules/eslint/bin/eslint.js)
set(installed_lock ${WORK}/package-lock.json)
set(fresh FALSE)
if(EXISTS ${eslint} AND EXISTS ${installed_lock})
  file(SHA256 ${lock} wanted)
  file(SHA256 ${installed_lock} have)
  if(wanted STREQUAL have)
    set(fresh TRUE)
  endif()
endif()
if(NOT fresh)
  file(MAKE_DIRECTORY ${WORK})
  file(COPY ${SOURCE}/package.json ${lock} DESTINATION ${WORK})
  execute_process(COMMAND ${NPM} ci --no-audit --no-fund --loglevel=error
                  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE installed)
  if(NOT installed EQUAL 0)
    message(FATAL_ERROR "npm ci of the page's lint packages failed (${installed}) in ${WORK}")
  endif()
endif()

execute_process(
  COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=${WORK}/node_modules
          ${NODE} ${eslint} --max-warnings 0 page
  WORKING_DIRECTORY ${SOURCE}
  RESULT_VARIABLE linted)
if(NOT linted EQUAL 0)
  message(FATAL_ERROR "ESLint found problems in ${SOURCE}/page (exit ${linted})")
endif()
message(STATUS "the page's modules are clean")
