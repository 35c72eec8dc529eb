#pragma once

#include "platform/binding/convert.h"
#include "platform/scene/object_reader.h"

namespace Engine {

/// The file that a decoder is reading. Valid during the decoder's call.
class AssetInput {
public:
    /// `path` is relative to the root of the file's collection.
    AssetInput(std::string path, std::string bytes, AssetResolver resolver);
    ~AssetInput();

    /// In lower case, as other files refer to this one.
    const std::string& Path() const { return path_; }
    const std::string& Bytes() const { return bytes_; }
    std::string TakeBytes() { return std::move(bytes_); }
    /// Raises unless the file holds a JSON object.
    const nlohmann::json& Json();

    /// For the functions of object_reader.h.
    const AssetResolver& Resolver() const { return resolver_; }

    /// Another asset, by the path that a reference would give. Raises when there is none of that class.
    template <class T>
    T& Require(const std::string& path) const {
        return static_cast<T&>(Require(path, kTypeOf<T>));
    }
    /// This file as another of its decoders reads it: the texture under a sprite.
    template <class T>
    T& SameFileAs() const {
        return Require<T>(path_);
    }

    /// Makes a named object a part of this file. It is found by its class or as "FILE#NAME", and unloaded with the
    /// file.
    void AddPart(Object& part) { parts_.emplace_back(part); }
    const std::vector<Handle<Object>>& Parts() const { return parts_; }

private:
    Object& Require(const std::string& path, const TypeInfo& type) const;

    std::string path_, bytes_;
    AssetResolver resolver_;
    std::unique_ptr<nlohmann::json> json_;
    std::vector<Handle<Object>> parts_;
};

}  // namespace Engine
