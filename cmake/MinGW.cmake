# Cross-builds for 64-bit Windows. Everything is linked statically, so that a binary imports only system libraries.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -static)
set(CMAKE_MODULE_LINKER_FLAGS_INIT -static)

# scripts/setup.sh cross-builds the third-party libraries into this folder.
if(DEFINED ENV{PARVELLA_CACHE})
    set(PARVELLA_CACHE "$ENV{PARVELLA_CACHE}")
else()
    set(PARVELLA_CACHE "$ENV{HOME}/.cache/parvella")
endif()

set(CMAKE_FIND_ROOT_PATH "${PARVELLA_CACHE}/mingw" /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
