# How our own code is compiled, in every preset.
set(NUVREL_SANITIZERS "" CACHE STRING "The sanitizers to build with, as -fsanitize takes them")
option(NUVREL_LIBFUZZER "Link the fuzz targets with libFuzzer, not with the program that replays a corpus" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

add_compile_options(-Wall -Wextra -Werror)

if(WIN32)
    add_compile_options(-Wa,-mbig-obj)
    add_compile_definitions(NOMINMAX _USE_MATH_DEFINES)
endif()

if(NUVREL_SANITIZERS)
    add_compile_options(-g1 -fsanitize=${NUVREL_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${NUVREL_SANITIZERS})
endif()

# With paths taken relative to the checkout, all checkouts on a machine share their objects.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 "${CCACHE_PROGRAM}")
endif()
