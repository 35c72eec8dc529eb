# Every library comes from Debian 12; scripts/packages.txt names the packages.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

function(require_modules name)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET ${ARGN})
endfunction()

require_modules(fmt fmt)
require_modules(protobuf protobuf)
require_modules(curl libcurl)
require_modules(archives libzip zlib)
require_modules(crypto libcrypto)
require_modules(re2 re2)
require_modules(sdl sdl2)
require_modules(gles glesv2 egl)
require_modules(freetype freetype2)
require_modules(imgui imgui)
require_modules(stb stb)
require_modules(bullet bullet)
require_modules(openal openal)
require_modules(codecs libavformat libavcodec libavutil libswresample libswscale)

# LuaJIT is linked in: a script's every call of a native member makes several calls into it, and through a shared
# library each of those goes by the dynamic linker's table.
pkg_check_modules(luajit REQUIRED QUIET luajit)
find_library(LUAJIT_ARCHIVE libluajit-5.1.a REQUIRED)
add_library(LuaJIT::LuaJIT STATIC IMPORTED)
set_target_properties(LuaJIT::LuaJIT PROPERTIES IMPORTED_LOCATION ${LUAJIT_ARCHIVE}
    INTERFACE_INCLUDE_DIRECTORIES "${luajit_INCLUDE_DIRS}" INTERFACE_LINK_LIBRARIES "${CMAKE_DL_LIBS};m")
# A program exports the Lua API, so that a native library that a script loads with `package.loadlib` finds it.
foreach(prefix lua_ luaL_ luaJIT_ luaopen_)
    set_property(TARGET LuaJIT::LuaJIT APPEND PROPERTY INTERFACE_LINK_OPTIONS "LINKER:--export-dynamic-symbol=${prefix}*")
endforeach()

# The static archive, since the shared one is tied to the reference interpreter rather than to LuaJIT.
find_library(CJSON_LIBRARY liblua5.1-cjson.a REQUIRED)
find_library(TINYGLTF_LIBRARY tinygltf REQUIRED)
