/*
 * Opens the cutscene editor's documents and services to the scripts. DeclareDocuments registers
 * the dialogue, chat and data classes, which scripts can create and fill themselves, and
 * DeclareManagers the services around them. Nothing here is marked kContent.
 */
#include "media/tools/cutscene/bindings.h"

#include "media/tools/cutscene/cuts_editor_manager.h"
#include "media/tools/cutscene/cutscene_docx.h"
#include "platform/binding/registry.h"
#include "platform/ui/controls/dropdown.h"

namespace Velk::Cutscene {

using namespace Engine;

namespace {

void DeclareDocuments(Registry& registry) {
    using Dialogue = CutsceneDocxDialogue;
    // AddDialogue sets id from the chat's counter. A script may overwrite it here, which changes
    // neither the counter nor the ids of other dialogues.
    registry.Class<Dialogue>("Velk.Cutscene.CutsceneDocxDialogue")
        .Constructor()
        .Field("id", &Dialogue::id, kScripts)
        .Field("actorName", &Dialogue::actorName, kScripts)
        .Field("emojiName", &Dialogue::emojiName, kScripts)
        .Field("content", &Dialogue::content, kScripts)
        .Method("Print", &Dialogue::Print);

    using Chat = CutsceneDocxChat;
    // ChatId is a property and not a field because writing it also restarts the numbering: after
    // ChatId = 201000 the next dialogue gets 2010000. DialogueId shows that counter and cannot be
    // set on its own.
    registry.Class<Chat>("Velk.Cutscene.CutsceneDocxChat")
        .Constructor()
        .Property("ChatId", &Chat::ChatId, &Chat::SetChatId, kScripts)
        .ReadOnly("DialogueId", &Chat::DialogueId)
        .ReadOnly("DialogueCount", &Chat::DialogueCount)
        .Method("AddDialogue", &Chat::AddDialogue)
        .Method("GetDialogue", &Chat::GetDialogue)
        .Method("Print", &Chat::Print);

    using Data = CutsceneDocxData;
    // ChatId is a plain field here, so setting it renumbers no chat. AddChat keeps a shared
    // reference, so lines that a script adds to the chat afterwards show up in this data too.
    registry.Class<Data>("Velk.Cutscene.CutsceneDocxData")
        .Constructor()
        .Field("ChatId", &Data::ChatId, kScripts)
        .Field("FileName", &Data::FileName, kScripts)
        .Method("AddChat", &Data::AddChat)
        .Method("AddNormalContent", &Data::AddNormalContent)
        .Method("GetChatArray", &Data::GetChatArray)
        .Method("GetNormalContentArray", &Data::GetNormalContentArray)
        .Method("GetActorDialogueList", &Data::GetActorDialogueList)
        .Method("Print", &Data::Print);

    // The import is registered both as a static and as a method, so scripts may call it on the
    // class or on an instance. The C++ function takes no instance, hence the lambda, which accepts
    // `self` and forwards the callback.
    registry.Class<CutsceneDocxReader>("Velk.Cutscene.CutsceneDocxReader")
        .Constructor()
        /// (callback)
        /// Never calls back on this platform: `callback()` is for the desktop tools.
        .Static("ImportDocxFile", &CutsceneDocxReader::ImportDocxFile)
        .Method("ImportDocxFile",
                [](CutsceneDocxReader& self, const ScriptFunction& done) { self.ImportDocxFile(done); });
}

void DeclareManagers(Registry& registry) {
    registry.Class<CutsWordManager>("Velk.Cutscene.CutsWordManager").Constructor();

    using Manager = CutsEditorManager;
    // Only LastOperateFolder and ModifyDropdownOptions do any work. The other functions ignore
    // what they are given, and the two queries have fixed answers: ExistAssetInBundle false,
    // ExistAnimationInAnimatorController true.
    registry.Class<Manager>("Velk.Cutscene.CutsEditorManager")
        .Constructor()
        .StaticProperty("LastOperateFolder", &Manager::LastOperateFolder, &Manager::SetLastOperateFolder)
        .Static("ModifyDropdownOptions", &Manager::ModifyDropdownOptions)
        .Static("ExistAssetInBundle", &Manager::ExistAssetInBundle)
        .Static("ExistAnimationInAnimatorController", &Manager::ExistAnimationInAnimatorController)
        .Static("LoadTxtDataInFolder", &Manager::LoadTxtDataInFolder)
        .Static("LoadTxtData", &Manager::LoadTxtData)
        .Static("SaveTxtData", &Manager::SaveTxtData)
        .Static("SaveTxtDataToPath", &Manager::SaveTxtDataToPath)
        .Static("CollectAudioAssets", &Manager::CollectAudioAssets)
        .Static("CollectAssets", &Manager::CollectAssets)
        .Static("ActiveObjectInHierarchy", &Manager::ActiveObjectInHierarchy)
        .Static("UnlockInspector", &Manager::UnlockInspector)
        .Static("ClearCheckAnimationCache", &Manager::ClearCheckAnimationCache)
        .Static("DisplayDialog", &Manager::DisplayDialog)
        .Static("DeleteAsset", &Manager::DeleteAsset)
        .Static("GenerateCutsceneWordExcel", &Manager::GenerateCutsceneWordExcel)
        .Static("GenerateCutsceneWordConfig", &Manager::GenerateCutsceneWordConfig);
}

}  // namespace

void BindCutsceneEditor(Registry& registry) {
    DeclareDocuments(registry);
    DeclareManagers(registry);
}

}  // namespace Velk::Cutscene
