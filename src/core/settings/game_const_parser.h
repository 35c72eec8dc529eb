#pragma once

#include <string>
#include <string_view>

namespace Framework {

enum class EGameConfigUrlType { Dev = 0, DisTest = 1, Dis = 2, DevTest = 3, PreRelease = 4, DevExperience = 5 };

/// The game's constants, from a text of "key=value;" pairs. Every instance sees the client's one table.
class GameConstParser {
public:
    /// See SettingsText::Parse.
    void Parse(std::string_view content);
    /// The pairs in the order in which they were added.
    std::string ToString() const;

    EGameConfigUrlType GameConfigUrlType() const;
    void SetGameConfigUrlType(EGameConfigUrlType type);
};

}  // namespace Framework
