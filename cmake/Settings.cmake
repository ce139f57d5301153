# Compiler and linker settings of the two builds, Release and Check.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_CHECK
    "-gline-tables-only -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer")

# Programs and libraries share one folder and find each other there, wherever it is moved.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

# Generated sources mirror src/: "HotfixCommon/X.h" is found in either tree.
set(VANTOR_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
include_directories(${CMAKE_SOURCE_DIR}/src ${VANTOR_GENERATED_DIR})

add_compile_options(
    -fPIC -pthread -Wall -Wextra -Werror -Wno-unused-parameter -Wno-missing-field-initializers
    -Wno-deprecated-declarations # the standard library's own stable_sort trips this
    -fmacro-prefix-map=${CMAKE_SOURCE_DIR}/=
    "SHELL:-Xclang -fno-pch-timestamp") # lets ccache reuse precompiled headers
add_compile_definitions(
    _GLIBCXX_ASSERTIONS FMT_SHARED GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL)
add_link_options(-fuse-ld=mold -pthread)

# A library that calls into a later layer does not link. (The sanitizers need their symbols left open.)
set(CMAKE_SHARED_LINKER_FLAGS_RELEASE "-Wl,-z,defs")
