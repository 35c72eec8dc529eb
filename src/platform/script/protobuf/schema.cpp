#include "platform/script/protobuf/schema.h"

#include <algorithm>
#include <map>
#include <utility>

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include "platform/diagnostics/error.h"

namespace Engine::Protobuf {

namespace {

class FirstError : public pb::DescriptorPool::ErrorCollector {
public:
    void AddError(const std::string& file, const std::string& element, const pb::Message*, ErrorLocation,
                  const std::string& message) override {
        if (text.empty()) text = fmt::format("{}: {}: {}", file, element, message);
    }

    std::string text;
};

using PendingFiles = std::map<std::string, const pb::FileDescriptorProto*>;

/// Builds the file after those that it imports. Each leaves `pending` first; `importers` are the files whose imports
/// led here, which it must not import, since the pool refuses a cycle without saying why.
void Build(pb::DescriptorPool& pool, PendingFiles& pending, std::string name, std::vector<std::string>& importers) {
    constexpr size_t kMaxImportDepth = 200;
    const auto entry = pending.extract(name);
    if (!entry) return;
    if (importers.size() > kMaxImportDepth) throw Error("{}: imports are nested too deeply", name);
    importers.push_back(name);
    for (const std::string& import : entry.mapped()->dependency()) {
        if (import == name) throw Error("{} imports itself", name);
        if (std::ranges::count(importers, import)) throw Error("{} imports {}, which leads back to it", name, import);
        Build(pool, pending, import, importers);
    }
    importers.pop_back();

    FirstError error;
    if (!pool.BuildFileCollectingErrors(*entry.mapped(), &error))
        throw Error(error.text.empty() ? fmt::format("{}: the file is refused", name) : error.text);
}

void RequireComplete(const pb::Message& message) {
    if (message.IsInitialized()) return;
    throw Error("{} lacks required fields: {}", message.GetTypeName(), message.InitializationErrorString());
}

}  // namespace

void Schema::Load(std::string_view descriptorSet) {
    pb::FileDescriptorSet set;
    Parse(descriptorSet, set);

    PendingFiles pending;
    for (const pb::FileDescriptorProto& file : set.file()) pending.emplace(file.name(), &file);
    std::vector<std::string> importers;
    while (!pending.empty()) Build(pool_, pending, pending.begin()->first, importers);
}

std::unique_ptr<pb::Message> Schema::NewMessage(std::string_view typeName) {
    if (typeName.starts_with('.')) typeName.remove_prefix(1);
    const pb::Descriptor* type = pool_.FindMessageTypeByName(std::string(typeName));
    if (!type) throw Error("no message type '{}' has been loaded", typeName);
    return std::unique_ptr<pb::Message>(factory_.GetPrototype(type)->New());
}

void Parse(std::string_view bytes, pb::Message& message) {
    if (!std::in_range<int>(bytes.size()) ||
        !message.ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        throw Error("the bytes are not a valid {}", message.GetTypeName());
    }
    RequireComplete(message);
}

std::string Serialize(const pb::Message& message) {
    RequireComplete(message);
    std::string bytes;
    {
        pb::io::StringOutputStream sink(&bytes);
        pb::io::CodedOutputStream output(&sink);
        output.SetSerializationDeterministic(true);
        if (!message.SerializePartialToCodedStream(&output)) throw Error("{} is too large", message.GetTypeName());
    }
    return bytes;
}

}  // namespace Engine::Protobuf
