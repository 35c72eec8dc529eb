#include "platform/storage/preferences.h"

#include <bit>

#include "platform/diagnostics/debug.h"
#include "platform/files/file_error.h"
#include "platform/files/files.h"
#include "platform/runtime/host.h"
#include "platform/text/numbers.h"

namespace Engine {

namespace {

// The file is a run of fields, three to an entry: type, key, value. A field is "<byte count>:<bytes>\n", because the
// scripts may store any bytes. A float is kept as its bit pattern, so that it comes back exactly.
void AppendField(std::string& file, std::string_view field) {
    file += fmt::format("{}:{}\n", field.size(), field);
}

std::string TakeField(std::string_view& file) {
    const size_t colon = file.find(':');
    const auto size = Numbers::TryParse<uint32_t>(file.substr(0, colon));
    if (colon == file.npos || !size || *size >= file.size() - colon - 1) throw FormatError("a field is cut short");
    // A count that lies would otherwise read a piece of the next field as this one.
    if (file[colon + 1 + *size] != '\n') throw FormatError("a field is longer than its count");
    const std::string_view field = file.substr(colon + 1, *size);
    file.remove_prefix(colon + *size + 2);
    return std::string(field);
}

std::pair<std::string_view, std::string> Encode(const Preferences::Value& value) {
    if (const auto* number = std::get_if<int32_t>(&value)) return {"int", std::to_string(*number)};
    if (const auto* number = std::get_if<float>(&value))
        return {"float", std::to_string(std::bit_cast<uint32_t>(*number))};
    return {"text", std::get<std::string>(value)};
}

Preferences::Value Decode(std::string_view type, std::string text) {
    if (type == "int") return Numbers::Parse<int32_t>(text);
    if (type == "float") return std::bit_cast<float>(Numbers::Parse<uint32_t>(text));
    if (type == "text") return text;
    throw FormatError("an entry has an unknown type");
}

std::string DefaultPath() {
    const std::string& folder = Host().persistentDataPath;
    return folder.empty() ? std::string() : folder + "/preferences";
}

}  // namespace

Preferences::Preferences() : Preferences(DefaultPath()) {}

Preferences::Preferences(std::string path) : path_(std::move(path)) {
    std::string bytes;
    // A store that cannot be read gives the defaults, as a damaged one does: the client must still start.
    try {
        bytes = Files::ReadIfPresent(path_).value_or("");
    } catch (const FileError& error) {
        Debug::LogError(fmt::format("{} cannot be read: {}", path_, error.what()));
    }
    try {
        for (std::string_view rest = bytes; !rest.empty();) {
            const std::string type = TakeField(rest);
            const std::string key = TakeField(rest);
            values_[key] = Decode(type, TakeField(rest));
        }
    } catch (const Error& error) {
        Debug::LogError(fmt::format("{} is damaged after {} entries: {}", path_, values_.size(), error.what()));
    }
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
    const auto entry = values_.find(key);
    const T* value = entry == values_.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
    return Get(key, std::move(fallback));
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

void Preferences::Set(std::string_view key, Value value) {
    const auto [entry, isNew] = values_.try_emplace(std::string(key));
    changed_ |= isNew || entry->second != value;
    entry->second = std::move(value);
}

void Preferences::DeleteKey(std::string_view key) {
    changed_ |= values_.erase(std::string(key)) > 0;
}

void Preferences::DeleteAll() {
    values_.clear();
    changed_ = true;
}

void Preferences::Save() {
    if (!changed_ || path_.empty()) return;
    std::string file;
    for (const auto& [key, value] : values_) {
        const auto [type, text] = Encode(value);
        AppendField(file, type);
        AppendField(file, key);
        AppendField(file, text);
    }
    Files::Replace(path_, file);
    changed_ = false;
}

}  // namespace Engine
