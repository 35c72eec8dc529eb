#pragma once

#include <deque>
#include <map>

#include "platform/assets/asset_input.h"

namespace Engine {

/// Turns one kind of file into an asset.
struct AssetDecoder {
    enum class Kind {
        Plain,      ///< Stands alone.
        Linked,     ///< May refer to other assets, so the packer reads it.
        Container,  ///< Linked, and may yield objects of other classes than `type`.
    };
    /// Raises on bad input. An asset left without a name gets the file's.
    using Function = std::function<Object&(AssetInput&)>;

    std::vector<std::string> endings;  ///< In lower case.
    const std::type_info* type;
    Kind kind;
    Function decode;

    /// Whether every asset of this decoder is a `wanted`; null stands for any class.
    bool Makes(const ClassInfo* wanted) const;
    Object& Run(AssetInput& input) const;
};

/// How files become assets, by their endings. Each folder adds its decoders where it declares its classes. Of several
/// decoders for one ending, the first gives the file's main asset. A file without any is a TextAsset.
class AssetDecoders {
public:
    static AssetDecoders& Get();
    AssetDecoders();

    template <class T>
    void Add(std::vector<std::string> endings, AssetDecoder::Function decode,
             AssetDecoder::Kind kind = AssetDecoder::Kind::Plain) {
        decoders_.push_back({std::move(endings), &typeid(T), kind, std::move(decode)});
    }

    /// For a file that may refer to other assets.
    template <class T>
    void AddJson(std::vector<std::string> endings, AssetDecoder::Function decode) {
        Add<T>(std::move(endings), std::move(decode), AssetDecoder::Kind::Linked);
    }

    /// For a file that also holds parts (AssetInput::AddPart).
    template <class T>
    void AddContainer(std::vector<std::string> endings, AssetDecoder::Function decode) {
        Add<T>(std::move(endings), std::move(decode), AssetDecoder::Kind::Container);
    }

    /// What `{"asset": "builtin:NAME"}` stands for. `make` runs on first use, and again if its object was destroyed.
    void AddBuiltIn(std::string_view name, std::function<Object&()> make);
    /// Null when there is none of that name. Case is ignored.
    Object* FindBuiltIn(std::string_view name);

    /// The decoders for a lower-case file name; never empty.
    std::vector<const AssetDecoder*> For(std::string_view name) const;

    /// Decodes bytes that belong to no bundle, such as a download, as the named class. The ending of `name` picks among
    /// that class's decoders, if it can. Raises on bad input.
    Object& DecodeLoose(std::string_view name, std::string bytes, std::string_view className) const;

private:
    struct BuiltIn {
        std::function<Object&()> make;
        Handle<Object> made;
    };

    std::deque<AssetDecoder> decoders_;
    AssetDecoder text_;
    std::map<std::string, BuiltIn> builtIns_;
};

}  // namespace Engine
