/*
 * Gives lists, maps and bit arrays a JSON object form through the to_json and from_json friends,
 * which the JSON library finds by argument-dependent lookup. The number of type arguments picks
 * the record: one for a list, two for a map. Reading replaces whatever the record held before.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// Records that carry a bare container through the JSON writer and reader. A missing member reads as empty.
namespace Framework {

// Left undefined, so that any count of type arguments other than one or two fails to compile.
template <class...>
class Serialization;

/// A list, as {"target": [...]}.
template <class T>
class Serialization<T> {
public:
    // The default argument also makes the record default-constructible, which the library's plain
    // get needs before it calls from_json.
    explicit Serialization(std::vector<T> list = {}) : target_(std::move(list)) {}

    const std::vector<T>& ToList() const { return target_; }

    friend void to_json(nlohmann::json& json, const Serialization& record) { json["target"] = record.target_; }

    friend void from_json(const nlohmann::json& json, Serialization& record) {
        // The fallback covers only a missing member: one of the wrong type raises, and so does
        // JSON that is not an object.
        record.target_ = json.value("target", std::vector<T>());
    }

private:
    std::vector<T> target_;
};

/// A map, as {"keys": [...], "values": [...]}. The rest of the longer list is ignored on reading.
template <class TKey, class TValue>
class Serialization<TKey, TValue> {
public:
    explicit Serialization(std::map<TKey, TValue> map = {}) : target_(std::move(map)) {}

    const std::map<TKey, TValue>& ToDictionary() const { return target_; }

    friend void to_json(nlohmann::json& json, const Serialization& record) {
        // Without this, an empty map would write neither member.
        json["keys"] = json["values"] = nlohmann::json::array();
        for (const auto& [key, value] : record.target_) {
            json["keys"].push_back(key);
            json["values"].push_back(value);
        }
    }

    friend void from_json(const nlohmann::json& json, Serialization& record) {
        const auto keys = json.value("keys", std::vector<TKey>());
        const auto values = json.value("values", std::vector<TValue>());
        record.target_.clear();
        // For a repeated key emplace keeps the first value: keys [1, 1] with values [5, 6] give
        // only 1 to 5.
        for (size_t i = 0; i < keys.size() && i < values.size(); ++i) record.target_.emplace(keys[i], values[i]);
    }

private:
    std::map<TKey, TValue> target_;
};

/// Bits, as {"flags": "0001"}: bit 0 is the last character.
class SerializationBitArray {
public:
    explicit SerializationBitArray(std::vector<bool> bits = {}) : target_(std::move(bits)) {}

    const std::vector<bool>& ToBitArray() const { return target_; }

    friend void to_json(nlohmann::json& json, const SerializationBitArray& record) {
        std::string flags;
        // Bits {1, 0, 0} are written as "001", the last bit first.
        for (auto bit = record.target_.rbegin(); bit != record.target_.rend(); ++bit) flags += *bit ? '1' : '0';
        json["flags"] = flags;
    }

    friend void from_json(const nlohmann::json& json, SerializationBitArray& record) {
        const auto flags = json.value("flags", std::string());
        record.target_.clear();
        // Any character but '1' reads as a clear bit, and leading zeros count: "001" gives three
        // bits.
        for (auto flag = flags.rbegin(); flag != flags.rend(); ++flag) record.target_.push_back(*flag == '1');
    }

private:
    std::vector<bool> target_;
};

}  // namespace Framework
