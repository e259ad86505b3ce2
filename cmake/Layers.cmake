# Each folder of src/ is a layer: an object library that names the layers that it stands on.
#
# They are object libraries because many classes register themselves from a static initialiser, and the linker would
# drop such an object from an archive. CMake does not hand objects on through other targets, so each layer records the
# whole stack beneath it.

# Finds the sources below a folder. Those in a folder named windows/ or posix/ count only on that platform.
function(nuvrel_find_sources result folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${folder}" "${folder}/*.cpp")
    if(WIN32)
        list(FILTER sources EXCLUDE REGEX "(^|/)posix/")
    else()
        list(FILTER sources EXCLUDE REGEX "(^|/)windows/")
    endif()
    list(TRANSFORM sources PREPEND "${folder}/")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Gives the named layers and everything that they stand on, lowest first.
function(nuvrel_get_stack result)
    set(stack)
    foreach(layer IN LISTS ARGN)
        get_target_property(layers ${layer} NUVREL_STACK)
        list(APPEND stack ${layers})
    endforeach()
    list(REMOVE_DUPLICATES stack)
    set(${result} ${stack} PARENT_SCOPE)
endfunction()

# Makes the current folder a layer: nuvrel_add_layer(<name> [STANDS_ON <layer>...]).
# scripts/check-layering.sh reads these calls too, so keep each on one line.
function(nuvrel_add_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" STANDS_ON)
    nuvrel_find_sources(sources "${CMAKE_CURRENT_SOURCE_DIR}")
    add_library(${name} OBJECT CMakeLists.txt ${sources})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")

    nuvrel_get_stack(stack ${arg_STANDS_ON})
    set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX NUVREL_STACK "${stack};${name}")
    set_property(GLOBAL APPEND PROPERTY NUVREL_LAYERS ${name})
endfunction()

# Links a program or library with the named layers and everything that they stand on.
function(nuvrel_link_layers target)
    nuvrel_get_stack(stack ${ARGN})
    target_link_libraries(${target} PRIVATE ${stack})
endfunction()
