/*
 * Remembers the editor's last folder through a cached copy of the preference, and refills a
 * dropdown from script values.
 */
#include "media/tools/cutscene/cuts_editor_manager.h"

#include "platform/runtime/local.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls/dropdown.h"

namespace Velk::Cutscene {

using namespace Engine;

namespace {

constexpr std::string_view kFolderPreference = "last_operate_folder";

// No path means not read yet; an empty one is a real answer and is not looked up again.
struct LastFolder {
    std::optional<std::string> path;
};

}  // namespace

const std::string& CutsEditorManager::LastOperateFolder() {
    std::optional<std::string>& path = Local<LastFolder>().path;
    if (!path) path = Local<Preferences>().GetString(kFolderPreference);
    return *path;
}

void CutsEditorManager::SetLastOperateFolder(std::string folder) {
    // Stored first, since the move below gives `folder` away.
    Local<Preferences>().SetString(kFolderPreference, folder);
    Local<LastFolder>().path = std::move(folder);
}

void CutsEditorManager::ModifyDropdownOptions(const std::optional<Value::List>& options, Dropdown* dropDown) {
    if (!options) return;
    if (!dropDown) throw Error("CutsEditorManager.ModifyDropdownOptions needs a dropdown");
    // Built before ClearOptions, so that a failing conversion leaves the old options in place.
    std::vector<std::string> texts;
    for (const Value& option : *options) texts.push_back(option.ToText());
    dropDown->ClearOptions();
    dropDown->AddOptions(texts);
}

}  // namespace Velk::Cutscene
