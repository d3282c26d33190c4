# Every target links exactly the layers its files include: the map of
# targets that cmake/Layers.cmake writes, checked against the sources.
# Included by the plain tree's tests and by the web tree's, which has the
# page's back end and program.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME include_links
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/include_links.py
          ${PROJECT_BINARY_DIR}/layers/targets.txt ${PROJECT_SOURCE_DIR})
