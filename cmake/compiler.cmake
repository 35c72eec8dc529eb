set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-g1")

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 raises these inside the standard library, on correct code.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-psabi)
endif()
# No fused multiply-add, so that ARM and x86 compute the same floats.
add_compile_options(-ffp-contract=off)
add_compile_definitions(_FILE_OFFSET_BITS=64)
add_link_options(-Wl,--as-needed)

if(NIMCORAX_SANITIZERS)
    add_compile_options(-fsanitize=${NIMCORAX_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${NIMCORAX_SANITIZERS})
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    if(NIMCORAX_SANITIZERS MATCHES "fuzzer" AND NIMCORAX_SANITIZERS MATCHES "undefined")
        # clang 14 cannot assemble the check of called function types beside the fuzzer's table of covered branches.
        add_compile_options(-fno-sanitize=function)
    endif()
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(LLD ld.lld)
if(LLD AND NOT CMAKE_CROSSCOMPILING)
    add_link_options(-fuse-ld=lld)
endif()
