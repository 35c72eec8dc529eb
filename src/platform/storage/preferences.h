#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

/// Small values that outlive the process. The client's store is `Local<Preferences>()`. Main thread only.
/// Reading a key as another type than it was written with gives the default.
class Preferences {
public:
    using Value = std::variant<std::string, int32_t, float>;

    /// The store in the persistent data folder.
    Preferences();
    /// With an empty path the values live in memory only.
    explicit Preferences(std::string path);

    std::string GetString(std::string_view key, std::string fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    bool HasKey(std::string_view key) const { return values_.contains(key); }

    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Replaces the file atomically, if anything changed. On failure it raises, and the changes stay pending.
    void Save();
    /// Saves once more at exit, for what the scripts' quit handlers wrote.
    void Shutdown() { Save(); }

private:
    template <class T>
    T Get(std::string_view key, T fallback) const;
    void Set(std::string_view key, Value value);

    std::string path_;
    std::map<std::string, Value, std::less<>> values_;
    bool changed_ = false;
};

}  // namespace Engine
