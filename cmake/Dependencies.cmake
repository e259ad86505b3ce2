# The third-party libraries: Debian's packages on Linux, and static cross-builds of the same sources for Windows.

# Declares the target deps::<name> for the library that holds <header>.
function(nuvrel_import_library name header)
    find_path(${name}_INCLUDE_DIR ${header})
    find_library(${name}_LIBRARY NAMES ${ARGN})
    if(NOT ${name}_INCLUDE_DIR OR NOT ${name}_LIBRARY)
        message(FATAL_ERROR "The library ${name} is missing. Run scripts/setup.sh, which installs it.")
    endif()
    add_library(deps::${name} UNKNOWN IMPORTED)
    set_target_properties(deps::${name} PROPERTIES
        IMPORTED_LOCATION "${${name}_LIBRARY}"
        INTERFACE_INCLUDE_DIRECTORIES "${${name}_INCLUDE_DIR}")
endfunction()

find_package(Threads REQUIRED)

nuvrel_import_library(tinyxml tinyxml.h tinyxml)
nuvrel_import_library(xerces xercesc/util/XercesVersion.hpp xerces-c)
nuvrel_import_library(gtest gtest/gtest.h gtest)
nuvrel_import_library(gmock gmock/gmock.h gmock)
nuvrel_import_library(benchmark benchmark/benchmark.h benchmark)
target_link_libraries(deps::gmock INTERFACE deps::gtest)

if(WIN32)
    nuvrel_import_library(zlib zlib.h libz.a)
    nuvrel_import_library(png png.h libpng16.a)
    target_link_libraries(deps::png INTERFACE deps::zlib)
    target_link_libraries(deps::benchmark INTERFACE shlwapi)
    target_compile_definitions(deps::xerces INTERFACE XERCES_STATIC_LIBRARY)
    target_compile_definitions(deps::benchmark INTERFACE BENCHMARK_STATIC_DEFINE)
endif()
