# The page's ESLint as a CTest (see page_lint.cmake): in the web preset's
# tests and in the plain ones, as it needs only Node.js and npm.
find_program(VORTA_NODE NAMES node nodejs)
find_program(VORTA_NPM npm)
add_test(NAME web_page_lint
  COMMAND ${CMAKE_COMMAND} -DNODE=${VORTA_NODE} -DNPM=${VORTA_NPM}
          -DSOURCE=${PROJECT_SOURCE_DIR}/src/platform/web -DWORK=${PROJECT_BINARY_DIR}/web-lint
          -P ${PROJECT_SOURCE_DIR}/tests/web/page_lint.cmake)
set_tests_properties(web_page_lint PROPERTIES TIMEOUT 300)
