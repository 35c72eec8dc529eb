#pragma once

#include <string>
#include <string_view>

#include "content/resources/resource_type.h"

namespace Framework {

/// The load mode, from a text of "key=value;" pairs. Every instance sees the client's one table.
class ResourceLoadModeParser {
public:
    static constexpr std::string_view ResLoadModeKey = "resLoadMode";
    static constexpr std::string_view IsLuaBundleKey = "isLuaBundle";

    /// Replaces the table. Nothing is trimmed, and a piece without exactly one "=" is skipped.
    /// A repeated key raises an error and leaves the entries before it.
    void Parse(std::string_view content);
    std::string ToString() const;

    /// Direct when the key is absent; a value that is not a number raises.
    ResourceLoadMode ResLoadMode() const;
    void SetResLoadMode(ResourceLoadMode mode);
    /// False when the key is absent or "0".
    bool IsLuaBundle() const;
    void SetIsLuaBundle(bool fromBundles);
};

}  // namespace Framework
