# Language level, warnings, sanitizers, and the tools that speed up a build where they are installed.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Precompiled headers are shared between libraries and programs, so all are compiled alike.
add_compile_options(-fPIC -Wall -Wextra -Wno-missing-field-initializers)
if(TARVIX_WERROR)
    add_compile_options(-Werror)
endif()

if(TARVIX_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    # The sanitizers keep a record of every place they check, which points into the program. Linked to load at
    # any address, each such pointer takes a relocation, and those made every test program a third larger.
    add_link_options(-fsanitize=address,undefined -no-pie)
endif()

if(TARVIX_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link,float-cast-overflow)
endif()

# Libraries that name their objects instead of holding a second copy of each, which halves them on disk.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros ${CCACHE_PROGRAM})
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
    add_link_options(-fuse-ld=mold)
endif()
