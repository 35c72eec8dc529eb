#pragma once

#include <string>
#include <string_view>

namespace Framework {

enum class EGameConfigUrlType { Dev = 0, DisTest = 1, Dis = 2, DevTest = 3, PreRelease = 4, DevExperience = 5 };

/// The game's constants, from a text of "key=value;" pairs. Every instance sees the client's one table.
class GameConstParser {
public:
    /// Replaces the table. Nothing is trimmed, and a piece without exactly one "=" is skipped.
    /// A repeated key raises an error and leaves the entries before it.
    void Parse(std::string_view content);
    /// The pairs in the order in which they were added.
    std::string ToString() const;

    EGameConfigUrlType GameConfigUrlType() const;
    void SetGameConfigUrlType(EGameConfigUrlType type);
};

}  // namespace Framework
