#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>

namespace Engine::Protobuf {

namespace pb = google::protobuf;

/// The message types that one script state has loaded.
class Schema {
public:
    /// Adds the files of a serialized FileDescriptorSet, in any order, or none of them when any is refused. A file that
    /// is known already must not differ.
    void Load(std::string_view descriptorSet);

    /// An empty message of the type with that full name; raises when there is no such type.
    std::unique_ptr<pb::Message> NewMessage(std::string_view typeName);

private:
    /// The files in the pool, each after its imports.
    std::vector<pb::FileDescriptorProto> files_;
    /// Where a set is built first: the files of the pool, and those of a set that it has built whole.
    std::unique_ptr<pb::DescriptorPool> trial_ = std::make_unique<pb::DescriptorPool>();
    pb::DescriptorPool pool_;
    pb::DynamicMessageFactory factory_{&pool_};
};

/// The most messages that one message's bytes may hold, itself, those nested in it and map entries included, so that
/// a packet of empty messages cannot make the tables that a script is given take gigabytes.
constexpr int kMaxMessages = 200'000;

/// Reads `bytes` into `message`; raises when they are malformed, hold more than kMaxMessages messages or lack a
/// required field.
void Parse(std::string_view bytes, pb::Message& message);
/// Equal messages give equal bytes. Raises when a required field is missing.
std::string Serialize(const pb::Message& message);

}  // namespace Engine::Protobuf
