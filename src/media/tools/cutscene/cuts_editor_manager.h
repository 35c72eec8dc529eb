#pragma once

#include <optional>

#include "platform/binding/value.h"

namespace Engine {
class Dropdown;
}

namespace Velk::Cutscene {

/// The desktop services of the scripts' cutscene editor.
class CutsEditorManager : public Engine::Shared {
public:
    /// Kept in the preferences; empty at first.
    static const std::string& LastOperateFolder();
    static void SetLastOperateFolder(std::string folder);

    /// Replaces the options by the text forms of the given ones. Without a list it does nothing.
    static void ModifyDropdownOptions(const std::optional<Engine::Value::List>& options, Engine::Dropdown* dropDown);

    // The rest needs the authoring tool. Here it takes anything, does nothing and never calls back, so that the
    // editor's screens run anywhere.
    using Any = const Engine::Value&;

    static bool ExistAssetInBundle(Any /*asset*/, Any /*bundle*/) { return false; }
    static bool ExistAnimationInAnimatorController(Any /*animationName*/) { return true; }
    static void LoadTxtDataInFolder(Any /*func*/) {}
    static void LoadTxtData(Any /*func*/) {}
    static void SaveTxtData(Any /*fileName*/, Any /*data*/, Any /*func*/) {}
    static void SaveTxtDataToPath(Any /*path*/, Any /*data*/) {}
    static void CollectAudioAssets(Any /*func*/) {}
    static void CollectAssets(Any /*dir*/, Any /*tab*/, Any /*func*/) {}
    static void ActiveObjectInHierarchy(Any /*target*/, Any /*ping*/) {}
    static void UnlockInspector() {}
    static void ClearCheckAnimationCache() {}
    static void DisplayDialog(Any /*title*/, Any /*info*/, Any /*ok*/, Any /*cancel*/) {}
    static void DeleteAsset(Any /*bundleName*/, Any /*assetName*/) {}
    static void GenerateCutsceneWordExcel(Any /*data*/, Any /*languageName*/) {}
    static void GenerateCutsceneWordConfig(Any /*data*/, Any /*languageName*/) {}
};

/// Has no members outside the authoring tool.
class CutsWordManager : public Engine::Shared {};

}  // namespace Velk::Cutscene
