#pragma once

#include "platform/scene/component.h"

namespace Engine {
class AnimationClip;
class Animator;
}  // namespace Engine

namespace Velk {

/// Exports the events of a model's clips for the designers, as one CSV file for each clip (docs/designer-tools.md).
class AnimEventManager : public Engine::Component {
public:
    static constexpr const char* kExportFolder = "ExcelData";

    /// Exports every clip of the animator's controller. Raises without one.
    void SaveToExcel() const;
    /// A clip without events gives no file. Raises for a name that would lead out of its folder.
    void SaveClip(const Engine::AnimationClip& clip) const;
    /// Clips do not take their events back from the files.
    void LoadFromExcel() {}

    /// Lua statements that fill the table `AnimationEventConfig` from the CSV files at any depth of `folder`. Raises
    /// for a row that has fewer than seven cells, or something else where a number belongs.
    static std::string BuildScriptTable(const std::string& folder);
    /// Builds that text from the export folder, which checks the files, and keeps none of it.
    static void SaveCsvToStringList() { BuildScriptTable(kExportFolder); }

    /// Rewrites JSON, indented or compact. Bad JSON is logged and gives "null".
    static std::string Format(std::string_view json, bool prettyPrint);

    void Awake() override;

    Engine::Handle<Engine::Animator> animator;
    std::string type = "Role";

private:
    std::string dataDir_ = kExportFolder;
};

}  // namespace Velk
