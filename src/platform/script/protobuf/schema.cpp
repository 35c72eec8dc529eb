#include "platform/script/protobuf/schema.h"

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

/// Builds the file after those that it imports. Each leaves `pending` first, so that an import cycle ends.
void Build(pb::DescriptorPool& pool, PendingFiles& pending, std::string name, int depth = 0) {
    constexpr int kMaxImportDepth = 200;
    const auto entry = pending.extract(name);
    if (!entry) return;
    if (depth > kMaxImportDepth) throw Error("{}: imports are nested too deeply", name);
    for (const std::string& import : entry.mapped()->dependency()) Build(pool, pending, import, depth + 1);

    FirstError error;
    if (!pool.BuildFileCollectingErrors(*entry.mapped(), &error)) throw Error(error.text);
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
    while (!pending.empty()) Build(pool_, pending, pending.begin()->first);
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
