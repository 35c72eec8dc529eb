#pragma once

#include <span>
#include <string_view>

namespace Engine {

/// A text file that the build compiled into the program (see cmake/embed.cmake).
struct EmbeddedFile {
    std::string_view path;  ///< Relative to the embedded folder.
    std::string_view text;
};

/// The binding layer's own scripts: the folder lua/.
std::span<const EmbeddedFile> BindingScripts();

/// The files of platform/render/shaders.
std::span<const EmbeddedFile> BuiltInShaderFiles();

}  // namespace Engine
