# The compiler's warnings, on each target of the project's own code (the
# layers, the programs, the tests, the benchmarks and the fuzzers) through an
# interface library they link, so that code of others built in the tree
# keeps its own flags. With VORTA_WERROR, which the presets the tests run
# set, a warning fails the build.
option(VORTA_WERROR "Treat the compiler's warnings as errors" OFF)
add_library(vorta_warnings INTERFACE)
target_compile_options(vorta_warnings INTERFACE -Wall -Wextra -Wpedantic
                       $<$<BOOL:${VORTA_WERROR}>:-Werror>)
