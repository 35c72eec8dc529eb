# embed_files(TARGET FUNCTION FOLDER GLOB) compiles the matching files of FOLDER into TARGET. They are reached through
# `std::span<const EmbeddedFile> Engine::FUNCTION()`, which platform/runtime/embedded_files.h declares.
function(embed_files target function folder glob)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/${glob})
    set(rows "")
    foreach(file IN LISTS files)
        file(READ ${folder}/${file} text)
        string(APPEND rows "        {\"${file}\", R\"embedded(${text})embedded\"},\n")
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${folder}/${file})
    endforeach()
    set(source ${CMAKE_CURRENT_BINARY_DIR}/embedded/${function}.cpp)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/embedded_files.cpp.in ${source} @ONLY)
    target_sources(${target} PRIVATE ${source})
endfunction()
