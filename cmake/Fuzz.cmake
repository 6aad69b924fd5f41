# VANTROPE_FUZZ=ON builds the coverage-guided fuzzers of tests/fuzz with clang: every library of the game is built
# with the fuzzer's coverage and the address and undefined-behaviour sanitizers. The normal build leaves it off.
option(VANTROPE_FUZZ "Build the fuzzers of what the game reads from outside (needs clang)" OFF)
if(VANTROPE_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "VANTROPE_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
    endif()
    # Clang's own warnings are not the build's gate: the g++ build is. Clang 14 cannot emit the function check's
    # prologue in coroutines built with the fuzzer's coverage, so that one check is left out.
    add_compile_options(-Wno-error -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
                        -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
