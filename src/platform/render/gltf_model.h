#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <tiny_gltf.h>

#include "platform/diagnostics/error.h"

namespace Engine {

/// A parsed glTF 2 file, with checked access to its binary data. Every fault in the file is raised as an Error.
///
/// Primitives, skins and animations may share an accessor, and nodes a mesh or a skin, any number of times, and each
/// use copies what it names, so a model gives at most `kValuesPerByte` values (numbers, and the materials and bones of
/// each node) for each byte of its file and buffers: what it costs stays in proportion to its size.
class GltfModel : public tinygltf::Model {
public:
    /// Gives the bytes of a file that the model names, or nothing.
    using FileReader = std::function<std::optional<std::string>(const std::string& uri)>;

    static constexpr std::uint64_t kValuesPerByte = 16;

    /// Takes the text and the binary form.
    GltfModel(std::string_view file, FileReader readFile);

    template <class T>
    static const T& At(const std::vector<T>& list, int index, std::string_view what) {
        if (index < 0 || index >= std::ssize(list)) throw Error("the model has no {} {}", what, index);
        return list[index];
    }

    /// An accessor's elements, `width` numbers for each; `filler` stands for those that an element lacks.
    std::vector<double> Numbers(int accessor, int width, double filler = 0) const;
    /// The encoded bytes of an image that lies within the file; empty for one that does not.
    std::string_view EmbeddedImage(const tinygltf::Image& image) const;
    /// Takes `values` from what the model may give; raises, naming `what` asks for them, once it would give more.
    void Spend(std::uint64_t values, std::string_view what) const;

private:
    std::string_view ViewBytes(int view) const;

    mutable std::uint64_t valuesLeft_ = 0;
};

}  // namespace Engine
