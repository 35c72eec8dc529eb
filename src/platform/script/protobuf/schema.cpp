#include "platform/script/protobuf/schema.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <utility>

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/wire_format_lite.h>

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

/// Builds the file after those that it imports, and notes in `built` each file that was new to the pool. Each leaves
/// `pending` first; `importers` are the files whose imports led here, which it must not import, since the pool refuses
/// a cycle without saying why.
void Build(pb::DescriptorPool& pool, PendingFiles& pending, std::string name, std::vector<std::string>& importers,
           std::vector<const pb::FileDescriptorProto*>& built) {
    constexpr size_t kMaxImportDepth = 200;
    const auto entry = pending.extract(name);
    if (!entry) return;
    if (importers.size() > kMaxImportDepth) throw Error("{}: imports are nested too deeply", name);
    importers.push_back(name);
    for (const std::string& import : entry.mapped()->dependency()) {
        if (import == name) throw Error("{} imports itself", name);
        if (std::ranges::count(importers, import)) throw Error("{} imports {}, which leads back to it", name, import);
        Build(pool, pending, import, importers, built);
    }
    importers.pop_back();

    const bool isNew = !pool.FindFileByName(name);
    FirstError error;
    if (!pool.BuildFileCollectingErrors(*entry.mapped(), &error))
        throw Error(error.text.empty() ? fmt::format("{}: the file is refused", name) : error.text);
    if (isNew) built.push_back(entry.mapped());
}

/// The files of the set that are new to the pool, built there in an order in which each follows its imports.
std::vector<const pb::FileDescriptorProto*> BuildSet(pb::DescriptorPool& pool, const pb::FileDescriptorSet& set) {
    PendingFiles pending;
    for (const pb::FileDescriptorProto& file : set.file()) pending.emplace(file.name(), &file);
    std::vector<std::string> importers;
    std::vector<const pb::FileDescriptorProto*> built;
    while (!pending.empty()) Build(pool, pending, pending.begin()->first, importers, built);
    return built;
}

/// Counts the messages that bytes hold, nested ones, map entries, extensions and groups that the type does not know
/// too, by the type's fields, without building them: an empty message takes two bytes on the wire, and hundreds once it
/// is built and handed to a script, and an unknown group is kept as a set of records of its own.
class MessageCount {
public:
    explicit MessageCount(std::string_view bytes)
        : input_(reinterpret_cast<const std::uint8_t*>(bytes.data()), static_cast<int>(bytes.size())) {}

    /// Whether the bytes hold more than `limit` messages as `type`. Counting stops at the first malformed record,
    /// which the parse refuses when it gets there.
    bool Exceeds(const pb::Descriptor& type, int limit) {
        left_ = limit;
        Count(&type, 0);
        return left_ < 0;
    }

private:
    using Wire = pb::internal::WireFormatLite;
    /// The library's own bound, past which it refuses the bytes.
    static constexpr int kMaxDepth = 100;

    /// Counts one message, up to its end or its group's end; false when counting stops. Without a type, every field
    /// is unknown.
    bool Count(const pb::Descriptor* type, int depth) {
        if (--left_ < 0 || depth > kMaxDepth) return false;
        while (const std::uint32_t tag = input_.ReadTag()) {
            if (Wire::GetTagWireType(tag) == Wire::WIRETYPE_END_GROUP) return true;
            const int number = static_cast<int>(Wire::GetTagFieldNumber(tag));
            const pb::FieldDescriptor* field = type ? FieldOf(*type, number) : nullptr;
            const bool holdsMessage = field && field->cpp_type() == pb::FieldDescriptor::CPPTYPE_MESSAGE;
            if (!CountRecord(holdsMessage ? field->message_type() : nullptr, tag, depth)) return false;
        }
        return true;
    }

    /// One of the type's own fields or, as the library finds it where the type leaves the number to others, one that
    /// extends it: those are built as messages too.
    static const pb::FieldDescriptor* FieldOf(const pb::Descriptor& type, int number) {
        if (const pb::FieldDescriptor* field = type.FindFieldByNumber(number)) return field;
        return type.IsExtensionNumber(number) ? type.file()->pool()->FindExtensionByNumber(&type, number) : nullptr;
    }

    /// A group is a message, of `type` or unknown; a record of a length is one of `type` if there is one.
    bool CountRecord(const pb::Descriptor* type, std::uint32_t tag, int depth) {
        if (Wire::GetTagWireType(tag) == Wire::WIRETYPE_START_GROUP) return Count(type, depth + 1);
        if (!type || Wire::GetTagWireType(tag) != Wire::WIRETYPE_LENGTH_DELIMITED) return Wire::SkipField(&input_, tag);
        std::uint32_t length = 0;
        if (!input_.ReadVarint32(&length)) return false;
        const auto outer = input_.PushLimit(static_cast<int>(std::min<std::uint32_t>(length, INT32_MAX)));
        const bool whole = Count(type, depth + 1) && input_.BytesUntilLimit() == 0;
        input_.PopLimit(outer);
        return whole;
    }

    pb::io::CodedInputStream input_;
    int left_ = 0;
};

void RequireComplete(const pb::Message& message) {
    if (message.IsInitialized()) return;
    throw Error("{} lacks required fields: {}", message.GetTypeName(), message.InitializationErrorString());
}

/// A pool of the files, each of which follows its imports.
std::unique_ptr<pb::DescriptorPool> PoolOf(const std::vector<pb::FileDescriptorProto>& files) {
    auto pool = std::make_unique<pb::DescriptorPool>();
    for (const pb::FileDescriptorProto& file : files) pool->BuildFile(file);
    return pool;
}

}  // namespace

void Schema::Load(std::string_view descriptorSet) {
    pb::FileDescriptorSet set;
    Parse(descriptorSet, set);

    // The pool cannot forget a file, so the set is first built in the trial pool, which holds the files built so far:
    // only a set that builds whole there reaches the pool, where it builds the same way. A set refused part-way leaves
    // the trial pool built anew, so that the loads that succeed cost only their own files.
    std::vector<const pb::FileDescriptorProto*> added;
    try {
        added = BuildSet(*trial_, set);
    } catch (...) {
        trial_ = PoolOf(files_);
        throw;
    }
    for (const pb::FileDescriptorProto* file : added) {
        if (!pool_.BuildFile(*file)) throw Error("{}: the file is refused", file->name());
        files_.push_back(*file);
    }
}

std::unique_ptr<pb::Message> Schema::NewMessage(std::string_view typeName) {
    if (typeName.starts_with('.')) typeName.remove_prefix(1);
    const pb::Descriptor* type = pool_.FindMessageTypeByName(std::string(typeName));
    if (!type) throw Error("no message type '{}' has been loaded", typeName);
    return std::unique_ptr<pb::Message>(factory_.GetPrototype(type)->New());
}

void Parse(std::string_view bytes, pb::Message& message) {
    if (!std::in_range<int>(bytes.size())) throw Error("the bytes are not a valid {}", message.GetTypeName());
    if (MessageCount(bytes).Exceeds(*message.GetDescriptor(), kMaxMessages))
        throw Error("the bytes hold more than {} messages", kMaxMessages);
    if (!message.ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size())))
        throw Error("the bytes are not a valid {}", message.GetTypeName());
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
