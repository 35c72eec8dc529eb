/*
 * Finds assets by name, decodes their files on demand and caches the products for sharing. A
 * lookup goes from the name index to `ObjectsIn`, which picks decoders by file name and filters
 * what `ProductsOf` has cached or has `Run` decode. A decoder that meets a reference comes back
 * through `Resolve`, so decoding is recursive and may cross into another collection;
 * `DecodingScope` bounds that recursion. The cache holds handles, so an asset destroyed elsewhere
 * is noticed and decoded again on its next use.
 */
#include "platform/assets/asset_collection.h"

#include <algorithm>

#include "platform/assets/asset_decoders.h"
#include "platform/assets/asset_names.h"
#include "platform/binding/registry.h"
#include "platform/files/files.h"
#include "platform/files/paths.h"
#include "platform/text/strings.h"

namespace Engine {

namespace {

constexpr std::string_view kBuiltInScheme = "builtin:";
constexpr size_t kMaxReferenceDepth = 32;

/// Marks a file as being decoded, so that references that lead back to it, or on without end, are errors.
class DecodingScope {
public:
    DecodingScope(const void* file, const void* decoder) {
        const std::pair step(file, decoder);
        // The scopes of all collections share one chain, so a cycle that runs through two bundles
        // is found too. The decoder is part of the step, so one file may be open under two
        // decoders at once. If a check throws, nothing has been pushed and the destructor does not
        // run, so the chain stays balanced.
        if (std::ranges::count(chain_.steps, step)) throw Error("its references form a cycle");
        // 32 steps may be open at once; the next one raises.
        if (chain_.steps.size() == kMaxReferenceDepth) throw Error("references are nested too deeply");
        chain_.steps.push_back(step);
    }
    ~DecodingScope() { chain_.steps.pop_back(); }

private:
    struct Chain {
        std::vector<std::pair<const void*, const void*>> steps;
    };

    Chain& chain_ = Local<Chain>();
};

struct AssetAddress {
    std::string file, part;
};

// Splits at the first "#": "Icons/Set.png#Gear" gives the file "icons/set.png" and the part
// "Gear". The part keeps its case, as `ObjectsIn` compares it without regard to case.
AssetAddress ParseAddress(std::string_view name) {
    const size_t mark = name.find('#');
    return {Strings::ToLower(Paths::Normalized(name.substr(0, mark))),
            std::string(mark == name.npos ? "" : name.substr(mark + 1))};
}

/// The class of asset that serves a field: for a component, that is a template.
const ClassInfo* AssetClassFor(const TypeInfo& wanted) {
    const Registry& registry = Registry::Get();
    // Null means any class to `ObjectsIn`, so a field whose type is not registered takes the first
    // product found.
    const ClassInfo* type = wanted.native ? registry.Find(*wanted.native) : nullptr;
    if (type && type->DerivesFrom(registry.Require(typeid(Component)))) return &registry.Require(typeid(SceneObject));
    return type;
}

}  // namespace

AssetCollection::Source AssetCollection::FolderSource(std::string_view root, const std::string& folder) {
    Source source{.root = std::string(root), .read = Files::Read};
    for (const std::string& path : Files::ListTree(folder)) {
        // Looks at each level of the path: ".git/x" and "a/.b/x" are both left out.
        if (path.starts_with('.') || path.find("/.") != path.npos) continue;
        // The location keeps the case on disk, as a file system may tell cases apart. `root` goes
        // into the name as given, so it must be in lower case already for full names to be found.
        source.files.push_back({source.root + Strings::ToLower(path), Paths::Join(folder, path)});
    }
    return source;
}

// The index holds views of names and pointers to files inside `source_`, so `source_` must be in
// place first and its file list must not change afterwards.
AssetCollection::AssetCollection(Source source) : source_(std::move(source)) {
    IndexNames();
}

// Fuller forms go in first, so that they win over the short form of another file.
void AssetCollection::IndexNames() {
    // With the root "assets/", the file "assets/ui/icon.png" is entered as itself, as
    // "ui/icon.png" and as "ui/icon", and with bare names also as "icon.png" and "icon". A file
    // without an ending has the same path in two forms, and the check on the last element keeps it
    // from being entered twice in a row.
    const auto index = [this](auto form) {
        for (const File& file : source_.files) {
            auto& named = filesByName_[form(file)];
            if (named.empty() || named.back() != &file) named.push_back(&file);
        }
    };
    index([](const File& file) { return std::string_view(file.name); });
    index([this](const File& file) { return PathOf(file); });
    index([this](const File& file) { return AssetNames::WithoutEnding(PathOf(file)); });
    if (!source_.allowsBareNames) return;
    index([](const File& file) { return AssetNames::FileName(file.name); });
    index([](const File& file) { return AssetNames::Stem(file.name); });
}

const std::vector<const AssetCollection::File*>& AssetCollection::FilesNamed(const std::string& name) const {
    static const std::vector<const File*> kNone;
    const auto found = filesByName_.find(name);
    return found == filesByName_.end() ? kNone : found->second;
}

const AssetCollection::File* AssetCollection::FindFile(const std::string& fullName) const {
    const auto& named = FilesNamed(fullName);
    // `IndexNames` enters full names first, so a file with this full name is at the front. Any
    // other front was matched by a shorter form and does not count.
    return !named.empty() && named.front()->name == fullName ? named.front() : nullptr;
}

std::string_view AssetCollection::PathOf(const File& file) const {
    return std::string_view(file.name).substr(file.name.starts_with(source_.root) ? source_.root.size() : 0);
}

bool AssetCollection::Contains(std::string_view name) const {
    return !FilesNamed(ParseAddress(name).file).empty();
}

Object* AssetCollection::Decode(std::string_view name, const ClassInfo* type) {
    // A "#" may also belong to the file's own name.
    AssetAddress address{Strings::ToLower(name), {}};
    if (FilesNamed(address.file).empty()) address = ParseAddress(name);
    // Files may share a short name, such as icon.png and icon.json under "icon"; the first to give
    // an object of the wanted class wins. One that fails to decode ends the search with its error.
    for (const File* file : FilesNamed(address.file)) {
        const std::vector<Object*> objects = ObjectsIn(*file, type, address.part);
        if (!objects.empty()) return objects.front();
    }
    return nullptr;
}

Object* AssetCollection::Load(std::string_view name, const ClassInfo* type) {
    try {
        return Decode(name, type);
    } catch (const Error& error) {
        Debug::LogError(error.what());
        return nullptr;
    }
}

std::vector<Object*> AssetCollection::LoadAll(const ClassInfo* type) {
    std::vector<Object*> all;
    for (const File& file : source_.files) {
        try {
            std::ranges::copy(ObjectsIn(file, type, {}), std::back_inserter(all));
        } catch (const Error& error) {
            Debug::LogError(error.what());
        }
    }
    return all;
}

Object& AssetCollection::DecodeUnshared(const File& file) {
    // Goes around `loaded_`, so `DestroyLoaded` does not reach the result. Assets that it refers
    // to are still the shared ones.
    return *Run(file, *AssetDecoders::Get().For(file.name).front()).front();
}

void AssetCollection::DestroyLoaded() {
    // Empties the cache before destroying anything, so the loop walks a map that nothing else can
    // change.
    for (const auto& [key, products] : std::exchange(loaded_, {})) {
        for (const Handle<Object>& product : products) DestroyImmediate(product.Get());
    }
}

std::vector<Object*> AssetCollection::ObjectsIn(const File& file, const ClassInfo* type, std::string_view partName) {
    std::vector<Object*> objects;
    for (const AssetDecoder* decoder : AssetDecoders::Get().For(file.name)) {
        // A container is decoded whatever it says it makes, and its products are filtered below.
        if (decoder->kind != AssetDecoder::Kind::Container && !decoder->Makes(type)) continue;
        for (const Handle<Object>& product : ProductsOf(file, *decoder)) {
            // A part may be gone while the main asset lives; it is then skipped, not decoded
            // again.
            if (!product || (type && !type->IsInstance(*product))) continue;
            if (partName.empty() || Strings::EqualsIgnoringCase(product->Name(), partName))
                objects.push_back(product.Get());
        }
        if (!objects.empty()) break;
    }
    return objects;
}

const AssetCollection::Products& AssetCollection::ProductsOf(const File& file, const AssetDecoder& decoder) {
    // `Run` may come back here for other files and insert into `loaded_`; a `std::map` keeps this
    // reference valid through that. If `Run` throws, the empty list stays and the next call tries
    // again.
    Products& products = loaded_[{&file, &decoder}];
    if (products.empty() || !products.front()) products = Run(file, decoder);
    return products;
}

AssetCollection::Products AssetCollection::Run(const File& file, const AssetDecoder& decoder) {
    try {
        const DecodingScope scope(&file, &decoder);
        AssetInput input(
            std::string(PathOf(file)), source_.read(file.location),
            [&](const std::string& reference, const TypeInfo& wanted) { return Resolve(file, reference, wanted); });
        // The main asset must go first: `ProductsOf` judges by the front whether to decode again,
        // and `DecodeUnshared` returns it.
        Products products{decoder.Run(input)};
        std::ranges::copy(input.Parts(), std::back_inserter(products));
        return products;
    } catch (const std::exception& error) {
        // Turns any standard exception into an `Error`, the type that `Load` and `LoadAll` catch.
        // An error that climbs through references gains a prefix at each file, as in "a: b:
        // reason".
        throw Error("{}: {}", file.location, error.what());
    }
}

Object* AssetCollection::Resolve(const File& from, const std::string& reference, const TypeInfo& wanted) {
    if (reference.starts_with(kBuiltInScheme))
        return AssetDecoders::Get().FindBuiltIn(reference.substr(kBuiltInScheme.size()));

    // A reference gives the whole path, ending included, so that it means the same in a project and in a bundle.
    const auto [path, part] = ParseAddress(reference);
    const std::string name = source_.root + path;
    AssetCollection* owner = FindFile(name) ? this : source_.findElsewhere ? source_.findElsewhere(name) : nullptr;
    if (!owner) return nullptr;
    // Reported before the target is decoded, so a reference counts even if its target then fails.
    if (source_.onReference) source_.onReference(from.name, name);
    // The owner decodes the file, so the product is cached and shared there. `findElsewhere` must
    // give a collection with a file of exactly this full name, since the result of `FindFile` is
    // used unchecked.
    const std::vector<Object*> objects = owner->ObjectsIn(*owner->FindFile(name), AssetClassFor(wanted), part);
    return objects.empty() ? nullptr : objects.front();
}

}  // namespace Engine
