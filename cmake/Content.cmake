# The content build (docs/AUTHORING.md). Both steps run in every build and return at once when no source has changed.

# Packs the large scenery pages into the block-compressed levels that the graphics driver samples directly.
pkg_check_modules(BlocksZlib REQUIRED IMPORTED_TARGET zlib)
add_executable(vantor-blocks ${CMAKE_SOURCE_DIR}/tools/content/blocks.cpp)
target_link_libraries(vantor-blocks PRIVATE PkgConfig::BlocksZlib)

set(content_tool ${CMAKE_COMMAND} -E env PYTHONPATH=${CMAKE_SOURCE_DIR}/tools VANTOR_BLOCKS=$<TARGET_FILE:vantor-blocks>
    ${Python3_EXECUTABLE} -B -m content)

# Ninja notices a rewritten header in the same build only if it knows the header as an output, so the step keeps a
# list of them, and a change of that list configures the next build anew.
set(bindings_dir ${VANTOR_GENERATED_DIR}/Bindings)
if(NOT EXISTS ${bindings_dir}/headers.txt)
    file(WRITE ${bindings_dir}/headers.txt "")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${bindings_dir}/headers.txt)
file(STRINGS ${bindings_dir}/headers.txt binding_headers)
list(TRANSFORM binding_headers PREPEND ${bindings_dir}/)

add_custom_target(Bindings
    COMMAND ${content_tool} headers ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}
    BYPRODUCTS ${binding_headers} ${VANTOR_GENERATED_DIR}/HotfixBusiness/LanguageKey.h
    COMMENT "Writing the views' bindings")

add_custom_target(Content ALL
    COMMAND ${content_tool} assets ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}
    COMMENT "Building the content")
add_dependencies(Content vantor-blocks)

# The check reads what the tables' rows refer to.
function(vantor_check_table_references)
    if(TARGET TableFiles)
        add_dependencies(Content TableFiles)
    endif()
endfunction()
cmake_language(DEFER CALL vantor_check_table_references)

# What the local server offers to clients in the updatable mode (docs/UPDATES.md). Built only when asked for.
add_custom_target(Updates
    COMMAND Python3::Interpreter -B ${CMAKE_SOURCE_DIR}/tools/pack_update.py
        --content ${CMAKE_BINARY_DIR}/content --out ${CMAKE_BINARY_DIR}/updates
    COMMENT "Packing the update files")
add_dependencies(Updates Content)
