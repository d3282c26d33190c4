# The game is a stack of layers, one library per folder of src/. A layer's
# include root holds only its own folder's headers (as links into src/), and
# a target sees the roots of the layers it links. So a file can include its
# own layer and the layers below it; an include from a layer above fails to
# compile, and the dependence runs one way.
#
#   vorta_layer(<target> <folder> SOURCES <file>... [LINKS <target>...])
function(vorta_layer target folder)
  cmake_parse_arguments(arg "" "" "SOURCES;LINKS" ${ARGN})
  set(root ${PROJECT_BINARY_DIR}/layers/${target})
  set(source_dir ${PROJECT_SOURCE_DIR}/src/${folder})
  file(GLOB headers CONFIGURE_DEPENDS ${source_dir}/*.h)
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${folder})
  foreach(header IN LISTS headers)
    get_filename_component(name ${header} NAME)
    file(CREATE_LINK ${header} ${root}/${folder}/${name} SYMBOLIC)
  endforeach()

  list(TRANSFORM arg_SOURCES PREPEND ${source_dir}/)
  add_library(${target} STATIC ${arg_SOURCES})
  target_include_directories(${target} PUBLIC ${root})
  target_link_libraries(${target} PUBLIC ${arg_LINKS})
  if(VORTA_FUZZ)
    # Coverage for libFuzzer and the sanitizers' checks in every layer.
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link
      -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  endif()
  set_property(GLOBAL APPEND PROPERTY VORTA_LAYERS ${target})
endfunction()
