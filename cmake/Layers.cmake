# The game is a stack of layers, one library per folder of src/. A layer's
# include root holds only its own folder's headers (as links into src/), and
# a target sees the roots of the layers it links. So a file can include its
# own layer and the layers below it; an include from a layer above fails to
# compile, and the dependence runs one way.
#
#   vorta_layer(<target> <folder> SOURCES <file>... [HEADERS <file>...] [LINKS <target>...])
#
# LINKS are exactly the layers whose headers the layer's files include, no
# more and no fewer: the roots alone would let a layer reach a lower one
# through a layer between, and the test include_links checks both ways from
# the map of targets written at the end of the configuration (below).
# HEADERS names a layer's own headers where it shares its folder with
# another layer; a layer of that folder declared later takes the rest.
function(vorta_layer target folder)
  cmake_parse_arguments(arg "" "" "SOURCES;HEADERS;LINKS" ${ARGN})
  set(root ${PROJECT_BINARY_DIR}/layers/${target})
  set(source_dir ${PROJECT_SOURCE_DIR}/src/${folder})
  string(MAKE_C_IDENTIFIER "VORTA_HEADERS_TAKEN_${folder}" taken_property)
  if(arg_HEADERS)
    set(headers ${arg_HEADERS})
  else()
    file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${source_dir} ${source_dir}/*.h)
    get_property(taken GLOBAL PROPERTY ${taken_property})
    if(taken)
      list(REMOVE_ITEM headers ${taken})
    endif()
  endif()
  set_property(GLOBAL APPEND PROPERTY ${taken_property} ${headers})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${folder})
  foreach(name IN LISTS headers)
    file(CREATE_LINK ${source_dir}/${name} ${root}/${folder}/${name} SYMBOLIC)
  endforeach()

  list(TRANSFORM arg_SOURCES PREPEND ${source_dir}/)
  add_library(${target} STATIC ${arg_SOURCES})
  target_include_directories(${target} PUBLIC ${root})
  target_link_libraries(${target} PUBLIC ${arg_LINKS} PRIVATE vorta_warnings)
  set_target_properties(${target} PROPERTIES VORTA_LAYER_FOLDER ${folder}
                                             VORTA_LAYER_HEADERS "${headers}")
  if(VORTA_FUZZ)
    # Coverage for libFuzzer and the sanitizers' checks in every layer.
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link
      -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  endif()
  set_property(GLOBAL APPEND PROPERTY VORTA_LAYERS ${target})
endfunction()

# The targets defined in `dir` and the folders below it.
function(vorta_targets_in dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    vorta_targets_in(${subdir} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The map the test include_links reads, layers/targets.txt: for every
# library and program of the tree its sources in the source tree, its
# include directories, its direct links to the tree's own libraries and, for
# a layer, its folder and headers. One fact a line, a target's stanza
# opened by its "target" line.
function(vorta_write_target_map)
  vorta_targets_in(${PROJECT_SOURCE_DIR} all_targets)
  set(targets "")
  foreach(target IN LISTS all_targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$")
      list(APPEND targets ${target})
    endif()
  endforeach()
  set(map "")
  foreach(target IN LISTS targets)
    string(APPEND map "target ${target}\n")
    get_target_property(folder ${target} VORTA_LAYER_FOLDER)
    if(folder)
      get_target_property(headers ${target} VORTA_LAYER_HEADERS)
      string(APPEND map "folder ${folder}\n")
      foreach(header IN LISTS headers)
        string(APPEND map "header ${folder}/${header}\n")
      endforeach()
    endif()
    get_target_property(target_dir ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
      if(source MATCHES "^\\$<")
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${target_dir} NORMALIZE)
      cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${source} in_tree)
      if(in_tree AND source MATCHES "\\.(cpp|h)$")
        string(APPEND map "source ${source}\n")
      endif()
    endforeach()
    string(APPEND map "include_dir $<JOIN:$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>,\ninclude_dir >\n")
    get_target_property(links ${target} LINK_LIBRARIES)
    foreach(link IN LISTS links)
      if(link IN_LIST targets)
        string(APPEND map "link ${link}\n")
      endif()
    endforeach()
  endforeach()
  file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/layers/targets.txt CONTENT "${map}")
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL vorta_write_target_map)
