/*
 * Keeps an ordered list of decoders and a table of built-in assets, and matches files to decoders
 * by how their names end. For lists the candidates in the order they were added, while DecodeLoose
 * chooses by class first and by ending second. A decoder's Run then calls its function on an
 * AssetInput and names a result that has no name.
 */
#include "platform/assets/asset_decoders.h"

#include <algorithm>

#include "platform/assets/asset_names.h"
#include "platform/assets/text_asset.h"
#include "platform/binding/registry.h"
#include "platform/text/strings.h"

namespace Engine {

namespace {

// The match is case-sensitive, so the name must come in lower case. An ending needs no dot: it may
// be a whole file name.
bool Reads(const AssetDecoder& decoder, std::string_view name) {
    return std::ranges::any_of(decoder.endings, [name](const std::string& ending) { return name.ends_with(ending); });
}

Object& DecodeText(AssetInput& input) {
    return Create<TextAsset>(input.TakeBytes());
}

}  // namespace

bool AssetDecoder::Makes(const ClassInfo* wanted) const {
    return !wanted || Registry::Get().Require(*type).DerivesFrom(*wanted);
}

Object& AssetDecoder::Run(AssetInput& input) const {
    Object& asset = decode(input);
    if (asset.Name().empty()) asset.SetName(std::string(AssetNames::Stem(input.Path())));
    return asset;
}

AssetDecoders& AssetDecoders::Get() {
    return Local<AssetDecoders>();
}

AssetDecoders::AssetDecoders() : text_{{}, &typeid(TextAsset), AssetDecoder::Kind::Plain, DecodeText} {}

void AssetDecoders::AddBuiltIn(std::string_view name, std::function<Object&()> make) {
    // Adding a name again replaces its entry, and the next find makes a new object.
    builtIns_[Strings::ToLower(name)] = {std::move(make), nullptr};
}

Object* AssetDecoders::FindBuiltIn(std::string_view name) {
    const auto found = builtIns_.find(Strings::ToLower(name));
    if (found == builtIns_.end()) return nullptr;
    BuiltIn& builtIn = found->second;
    if (!builtIn.made) builtIn.made = builtIn.make();
    return builtIn.made.Get();
}

std::vector<const AssetDecoder*> AssetDecoders::For(std::string_view name) const {
    std::vector<const AssetDecoder*> found;
    for (const AssetDecoder& decoder : decoders_) {
        // These pointers outlive later calls of Add, since push_back on a deque moves no element.
        if (Reads(decoder, name)) found.push_back(&decoder);
    }
    if (found.empty()) found.push_back(&text_);
    return found;
}

Object& AssetDecoders::DecodeLoose(std::string_view name, std::string bytes, std::string_view className) const {
    const ClassInfo* wanted = Registry::Get().Find(className);
    // The resolver finds nothing, so a loose file that requires another asset fails.
    AssetInput input(Strings::ToLower(name), std::move(bytes),
                     [](const std::string&, const TypeInfo&) { return nullptr; });
    const AssetDecoder* chosen = nullptr;
    for (const AssetDecoder& decoder : decoders_) {
        // An unknown class name leaves `wanted` null, which skips every decoder and ends in the
        // error below.
        if (!wanted || decoder.kind != AssetDecoder::Kind::Plain || !decoder.Makes(wanted)) continue;
        // The first decoder of the class is the fallback, for a name whose ending tells nothing.
        if (!chosen || Reads(decoder, input.Path())) chosen = &decoder;
    }
    if (!chosen) throw Error("no file can be decoded as {}", className);
    return chosen->Run(input);
}

}  // namespace Engine
