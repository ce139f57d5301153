# The few kinds of target that the project is made of. Sources are found by folder, so a new file needs no entry.

file(CONFIGURE OUTPUT ${VANTOR_GENERATED_DIR}/Precompiled.cpp CONTENT "")
add_library(Precompiled OBJECT ${VANTOR_GENERATED_DIR}/Precompiled.cpp)
target_precompile_headers(Precompiled PRIVATE ${CMAKE_CURRENT_LIST_DIR}/Precompiled.h)

# Sets `out` to the sources below the given folders.
function(vantor_sources out)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# Precompiles the common headers for a target, and with them any further ones that are given.
function(vantor_precompile target)
    if(ARGN)
        target_precompile_headers(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/Precompiled.h ${ARGN})
    else()
        target_precompile_headers(${target} REUSE_FROM Precompiled)
    endif()
endfunction()

# A shared library of every source below the current folder, but for a main.cpp and the folder EXCEPT.
function(vantor_library name)
    cmake_parse_arguments(ARG "" "EXCEPT" "PRECOMPILE" ${ARGN})
    vantor_sources(sources .)
    if(ARG_EXCEPT)
        vantor_sources(excepted ./${ARG_EXCEPT})
        list(REMOVE_ITEM sources ${excepted})
    endif()
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} SHARED ${sources})
    set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
    target_compile_definitions(${name} PRIVATE VANTOR_MODULE="${name}")
    vantor_precompile(${name} ${ARG_PRECOMPILE})
    add_dependencies(${name} Bindings)
endfunction()

# A game-logic module: a library named as the launcher asks for it.
function(vantor_module name)
    vantor_library(${name} ${ARGN})
    set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX ".dll")
    # Its calls of its own functions are bound when it is linked, so that loading it looks up far fewer names. An
    # inline function then has an address of its own in each module, so a listener that a module adds by the address
    # of a member function is removed in that module.
    target_link_options(${name} PRIVATE -Wl,-Bsymbolic-functions)
endfunction()

# A GoogleTest program of every source below tests/<folder>. Each test runs in a process of its own.
function(vantor_tests folder)
    cmake_parse_arguments(ARG "" "" "LINK;PRECOMPILE" ${ARGN})
    if(NOT BUILD_TESTING)
        return()
    endif()
    set(name ${folder}Tests)
    vantor_sources(sources ${CMAKE_SOURCE_DIR}/tests/${folder})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_LINK} TestSupport GTest::gmock_main)
    target_compile_definitions(${name} PRIVATE VANTOR_MODULE="${name}")
    if(ARG_PRECOMPILE)
        vantor_precompile(${name} <gmock/gmock.h> ${ARG_PRECOMPILE})
    else()
        target_precompile_headers(${name} REUSE_FROM TestSupport)
    endif()
    add_dependencies(${name} Content)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_PREFIX ${folder}. NO_PRETTY_VALUES)
endfunction()

# tests/bench/<name>.cpp as the program that `./bench <name>` runs. Only ./bench builds it.
function(vantor_bench name)
    add_executable(bench-${name} EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/tests/bench/${name}.cpp)
    target_link_libraries(bench-${name} PRIVATE ${ARGN})
    target_include_directories(bench-${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_compile_definitions(bench-${name} PRIVATE VANTOR_MODULE="bench-${name}")
    vantor_precompile(bench-${name})
endfunction()

# tests/fuzz/<name>.cpp as the libFuzzer program fuzz-<name>, with a short test run from tests/fuzz/corpus/<name>.
# SOURCES is the code under test, compiled again so that its coverage guides the search.
function(vantor_fuzzer name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
    if(NOT BUILD_TESTING)
        return()
    endif()
    set(folder ${CMAKE_SOURCE_DIR}/tests/fuzz)
    add_executable(fuzz-${name} ${folder}/${name}.cpp ${ARG_SOURCES})
    target_link_libraries(fuzz-${name} PRIVATE ${ARG_LINK})
    target_include_directories(fuzz-${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_compile_definitions(fuzz-${name} PRIVATE VANTOR_MODULE="fuzz-${name}")
    target_compile_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
    # New inputs go to the first folder, which keeps them out of the sources.
    set(found ${CMAKE_BINARY_DIR}/fuzz/${name})
    file(MAKE_DIRECTORY ${found})
    add_test(NAME Fuzz.${name} COMMAND fuzz-${name} -seed=1 -max_total_time=5 -malloc_limit_mb=64 -timeout=20
        ${found} ${folder}/corpus/${name})
endfunction()

if(BUILD_TESTING)
    enable_testing()
    find_package(GTest REQUIRED)
    include(GoogleTest)
endif()
