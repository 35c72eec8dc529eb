#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/object/shared.h"
#include "platform/script/script_ref.h"
#include "platform/text/pattern.h"

// The writers' dialogue documents, as the scripts' cutscene editor holds them. Each Print writes to the console.
namespace Velk::Cutscene {

/// One line of a cutscene's chat: who says it, with which emoji, and what.
struct CutsceneDocxDialogue : Engine::Shared {
    void Print() const;

    int id = 0;
    std::string actorName, emojiName, content;
};

using Dialogues = std::vector<std::shared_ptr<CutsceneDocxDialogue>>;

/// One conversation.
class CutsceneDocxChat : public Engine::Shared {
public:
    int ChatId() const { return chatId_; }
    /// Also numbers the next dialogue: ten times `id`.
    void SetChatId(int id);
    /// What the next dialogue will get.
    int DialogueId() const { return static_cast<int>(nextDialogueId_); }
    int DialogueCount() const { return static_cast<int>(dialogues_.size()); }

    void AddDialogue(std::string actorName, std::string emojiName, std::string content);
    /// Counts from 0; null when there is no such dialogue.
    std::shared_ptr<CutsceneDocxDialogue> GetDialogue(int index) const;
    const Dialogues& AllDialogues() const { return dialogues_; }
    void Print() const;

private:
    int chatId_ = 0;
    unsigned nextDialogueId_ = 0;  ///< Unsigned, so that it wraps.
    Dialogues dialogues_;
};

/// The text of a cutscene's script document: its chats, and its plain paragraphs.
class CutsceneDocxData : public Engine::Shared {
public:
    void AddChat(CutsceneDocxChat& chat) { chats_.push_back(Engine::SharedFrom(chat)); }
    void AddNormalContent(std::string content) { contents_.push_back(std::move(content)); }
    const std::vector<std::shared_ptr<CutsceneDocxChat>>& GetChatArray() const { return chats_; }
    const std::vector<std::string>& GetNormalContentArray() const { return contents_; }
    /// The actor's lines in all chats, in order.
    Dialogues GetActorDialogueList(std::string_view actorName) const;
    void Print() const;

    int ChatId = 201000;  ///< From which the scripts number the chats.
    std::string FileName;

private:
    std::vector<std::shared_ptr<CutsceneDocxChat>> chats_;
    std::vector<std::string> contents_;
};

/// The forms of a document's lines. The import itself belongs to the authoring tool.
class CutsceneDocxReader : public Engine::Shared {
public:
    /// With a full-width colon, and with an ASCII one.
    using Patterns = std::array<Engine::Pattern, 2>;

    /// Group 1 is the node's title.
    static const Patterns& ChapterPatterns();
    /// The groups are the speaker and the text.
    static const Patterns& DialoguePatterns();
    /// The groups are the speaker, the emoji and the text.
    static const Patterns& DialogueWithEmojiPatterns();

    /// Never calls back.
    static void ImportDocxFile(const Engine::ScriptFunction& /*callback*/) {}
};

}  // namespace Velk::Cutscene
