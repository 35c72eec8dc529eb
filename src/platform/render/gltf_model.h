#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include <tiny_gltf.h>

#include "platform/diagnostics/error.h"

namespace Engine {

/// A parsed glTF 2 file, with checked access to its binary data. Every fault in the file is raised as an Error.
///
/// A few bytes of a file can stand for far more in memory: an element of a few bytes read as many numbers, a
/// description of two characters that the parser makes a large structure of, and primitives, skins, animations and
/// nodes that share what they name any number of times, each use copying it again. So reading a model takes what it
/// allocates from a budget first: `kBytesPerByte` bytes for each byte of its file and of the buffers that it names
/// beside it, and `kBaseBytes`, counted over the whole read. A model that asks for more is refused before it
/// allocates.
class GltfModel : public tinygltf::Model {
public:
    /// Gives the bytes of a file that the model names, the same bytes however the name is spelt, kept while the model
    /// is read; null for none.
    using FileReader = std::function<const std::string*(const std::string& uri)>;

    static constexpr std::uint64_t kBytesPerByte = 32;
    static constexpr std::uint64_t kBaseBytes = 1 << 20;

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
    /// Takes `bytes` from the budget; raises, naming `what` asks for them, once they are more than is left.
    void Spend(std::uint64_t bytes, std::string_view what) const;
    /// Takes room for `count` values of T.
    template <class T>
    void SpendOn(std::uint64_t count, std::string_view what) const {
        Spend(count > UINT64_MAX / sizeof(T) ? UINT64_MAX : count * sizeof(T), what);
    }

private:
    struct BufferFiles;

    std::string_view ViewBytes(int view) const;

    mutable std::uint64_t bytesLeft_ = 0;
};

}  // namespace Engine
