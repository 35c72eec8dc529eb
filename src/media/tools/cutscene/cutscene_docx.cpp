/*
 * Holds and prints the dialogues of cutscene documents, and builds the patterns that recognise
 * their lines. A chat hands out dialogue ids from a counter that SetChatId restarts, so the chat
 * id has to be set before the first AddDialogue if the ids are to follow from it.
 */
#include "media/tools/cutscene/cutscene_docx.h"

#include "platform/diagnostics/debug.h"
#include "platform/text/strings.h"

namespace Velk::Cutscene {

using namespace Engine;

namespace {

constexpr std::string_view kSpeaker = "(^[一-龥A-Za-z0-9_？]+)";

template <class Number>
void PrintHeading(std::string_view what, Number number) {
    Debug::Log(fmt::format("================={}==={}=================", what, number));
}

// `(?s)` lets a dot match a line break too, so a text may span lines. The parts go in as
// arguments, so braces in them would not be read as format fields.
CutsceneDocxReader::Patterns AroundEitherColon(std::string_view before, std::string_view after) {
    return {Pattern(fmt::format("(?s){}：{}", before, after)), Pattern(fmt::format("(?s){}:{}", before, after))};
}

}  // namespace

void CutsceneDocxDialogue::Print() const {
    PrintHeading("Dialogue ID", id);
    Debug::Log(fmt::format("{}({}):{}", actorName, emojiName, content));
}

void CutsceneDocxChat::SetChatId(int id) {
    chatId_ = id;
    // Chat 201000 numbers its dialogues from 2010000. Those already added keep their ids.
    nextDialogueId_ = static_cast<unsigned>(id) * 10;
}

void CutsceneDocxChat::AddDialogue(std::string actorName, std::string emojiName, std::string content) {
    CutsceneDocxDialogue& dialogue = *dialogues_.emplace_back(std::make_shared<CutsceneDocxDialogue>());
    dialogue.id = static_cast<int>(nextDialogueId_++);
    dialogue.actorName = std::move(actorName);
    dialogue.emojiName = std::move(emojiName);
    dialogue.content = std::move(content);
}

std::shared_ptr<CutsceneDocxDialogue> CutsceneDocxChat::GetDialogue(int index) const {
    return index >= 0 && index < DialogueCount() ? dialogues_[index] : nullptr;
}

void CutsceneDocxChat::Print() const {
    PrintHeading("Chat ID", chatId_);
    PrintHeading("Dialogue count", dialogues_.size());
    // A copy, since a script that listens to the log may add more.
    for (const auto& dialogue : Dialogues(dialogues_)) dialogue->Print();
}

Dialogues CutsceneDocxData::GetActorDialogueList(std::string_view actorName) const {
    Dialogues spoken;
    for (const auto& chat : chats_) {
        // The result shares the dialogues with their chats, so a change to one shows in both.
        for (const auto& dialogue : chat->AllDialogues()) {
            if (dialogue->actorName == actorName) spoken.push_back(dialogue);
        }
    }
    return spoken;
}

void CutsceneDocxData::Print() const {
    Debug::Log(fmt::format("===================={}=================", FileName));
    PrintHeading("Content count", contents_.size());
    Debug::Log(Strings::Join(contents_, "\n"));
    PrintHeading("Chat count", chats_.size());
    // Copied for the same reason as in CutsceneDocxChat::Print.
    for (const auto& chat : std::vector(chats_)) chat->Print();
}

const CutsceneDocxReader::Patterns& CutsceneDocxReader::ChapterPatterns() {
    // Built once, on the first call. "节点1：（开场）" gives the title "开场".
    static const Patterns patterns = AroundEitherColon("节点.+", "（(.+)）");
    return patterns;
}

const CutsceneDocxReader::Patterns& CutsceneDocxReader::DialoguePatterns() {
    static const Patterns patterns = AroundEitherColon(kSpeaker, "(.+)");
    return patterns;
}

const CutsceneDocxReader::Patterns& CutsceneDocxReader::DialogueWithEmojiPatterns() {
    // "Anna（smile）:Hi" gives Anna, smile and Hi. The emoji may be empty, the text may not.
    // DialoguePatterns does not match this line, as its colon must follow the speaker directly.
    static const Patterns patterns = AroundEitherColon(fmt::format("{}（(.*)）", kSpeaker), "(.+)");
    return patterns;
}

}  // namespace Velk::Cutscene
