#pragma once

#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/object/object.h"

namespace Engine {

struct AssetDecoder;
struct ClassInfo;
struct TypeInfo;

/// Files under one root, each decoded on first use and then shared: a bundle, the built-in resources or a project's
/// folder. A name is an asset's full name or its path under the root, with or without its ending, in any case.
/// A null class stands for any.
class AssetCollection {
public:
    struct File {
        std::string name;      ///< The full name, in lower case.
        std::string location;  ///< What the reader is given, and what errors call the file.
    };

    struct Source {
        std::string root;
        std::vector<File> files;
        std::function<std::string(const std::string& location)> read;
        /// Whether a name may also leave out its folders.
        bool allowsBareNames = false;
        /// Optional: who has an asset that a file here refers to, but that is not here.
        std::function<AssetCollection*(const std::string& name)> findElsewhere;
        /// Optional: hears each reference between two files here, by their full names.
        std::function<void(const std::string& from, const std::string& to)> onReference;
    };

    /// The files at every depth of a folder on disk, except hidden ones.
    static Source FolderSource(std::string_view root, const std::string& folder);

    explicit AssetCollection(Source source);
    AssetCollection(const AssetCollection&) = delete;

    const std::vector<File>& Files() const { return source_.files; }
    bool Contains(std::string_view name) const;

    /// Null when there is no such asset. A file that does not decode raises an error that names it.
    Object* Decode(std::string_view name, const ClassInfo* type);
    /// The same, but the error is logged and gives null.
    Object* Load(std::string_view name, const ClassInfo* type);
    /// In the order of the files; those that fail are logged and left out.
    std::vector<Object*> LoadAll(const ClassInfo* type);
    /// Decodes a file's main asset anew, for the caller alone.
    Object& DecodeUnshared(const File& file);

    void DestroyLoaded();

private:
    /// What one decoder made of one file: the asset, then its parts.
    using Products = std::vector<Handle<Object>>;
    using Key = std::pair<const File*, const AssetDecoder*>;

    void IndexNames();
    const std::vector<const File*>& FilesNamed(const std::string& name) const;
    const File* FindFile(const std::string& fullName) const;
    std::string_view PathOf(const File& file) const;
    std::vector<Object*> ObjectsIn(const File& file, const ClassInfo* type, std::string_view partName);
    const Products& ProductsOf(const File& file, const AssetDecoder& decoder);
    Products Run(const File& file, const AssetDecoder& decoder);
    Object* Resolve(const File& from, const std::string& reference, const TypeInfo& wanted);

    Source source_;
    std::unordered_map<std::string_view, std::vector<const File*>> filesByName_;
    std::map<Key, Products> loaded_;
};

}  // namespace Engine
