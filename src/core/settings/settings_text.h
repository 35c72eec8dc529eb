#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Framework {

/// A table of settings that is written as "key=value;" pairs.
class SettingsText {
public:
    /// Replaces the table. Nothing is trimmed, and a piece without exactly one "=" is skipped.
    /// A repeated key raises an error and leaves the entries before it.
    void Parse(std::string_view content);
    /// The pairs in the order in which they were added.
    std::string ToString() const;

    /// Null when there is no such key.
    const std::string* Find(std::string_view key) const;
    void Set(std::string_view key, std::string value);

private:
    struct Setting {
        std::string key;
        std::string value;
    };

    std::vector<Setting> settings_;
};

}  // namespace Framework
