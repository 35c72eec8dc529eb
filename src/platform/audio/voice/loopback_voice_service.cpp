/*
 * Plays a voice room within the client: AddMember fills it, and Speak gives a member a clip to
 * loop as speech. Calls return a code at once, while their outcomes queue as events until Poll
 * delivers them. Poll first ends a recording that has reached its limit, then runs the events, and
 * last brings the members' playbacks into line with room, team, blocks and volume. Init has to
 * come before entering a room or recording.
 */
#include "platform/audio/voice/loopback_voice_service.h"

#include <algorithm>

#include "platform/audio/audio_clip.h"
#include "platform/diagnostics/debug.h"
#include "platform/files/files.h"
#include "platform/math/scalar.h"
#include "platform/text/numbers.h"

namespace Engine {

namespace {

constexpr double kShortestRecordingSeconds = 1;

// Half of kMaxVolume gives a gain of 1, which leaves samples as they are; the full volume doubles
// them.
float GainOf(int volume) {
    return 2.0f * static_cast<float>(volume) / VoiceService::kMaxVolume;
}

}  // namespace

std::unique_ptr<VoiceService> VoiceService::MakeStandIn() {
    return std::make_unique<LoopbackVoiceService>();
}

LoopbackVoiceService& LoopbackVoiceService::Current() {
    // Get makes the loopback service when none is installed, so the cast fails only if another one
    // has been.
    auto* loopback = dynamic_cast<LoopbackVoiceService*>(&Get());
    if (!loopback) throw Error("the voice service is not the loopback one");
    return *loopback;
}

void LoopbackVoiceService::AddMember(const std::string& roomId, const std::string& userId, int teamId) {
    // A user is in one room at a time. Adding one again announces the departure from the old room,
    // if it is the current one, and drops the speech and playback.
    RemoveMember(userId);
    Member& member = members_[userId];
    member.roomId = roomId;
    member.teamId = teamId;
    if (IsInRoom(roomId)) Announce(kEntered, {userId});
}

void LoopbackVoiceService::RemoveMember(const std::string& userId) {
    // For an unknown user this is an empty node, and the call does nothing.
    const auto member = members_.extract(userId);
    if (member && IsInRoom(member.mapped().roomId)) Announce(kLeft, {userId});
}

void LoopbackVoiceService::Speak(const std::string& userId, AudioClip* clip) {
    const auto found = members_.find(userId);
    if (found == members_.end()) throw Error("no room has a member '{}'", userId);
    Member& member = found->second;
    // Only a change between silence and speech is announced; swapping one clip for another is not.
    if (IsInRoom(member.roomId) && !clip != !member.speech) Announce(clip ? kBeganSending : kEndedSending, {userId});
    member.speech = clip;
    // The next mix then starts a new playback with the new clip's sound.
    member.playback.reset();
    if (clip) clip->LoadAudioData();
}

void LoopbackVoiceService::Disconnect() {
    if (!room_) return;
    LeaveRoom();
    events_.push_back([this] { roomDisconnected({kDisconnected, "the connection to the room was lost"}); });
}

int LoopbackVoiceService::Init(const std::string& appId, const std::string& userId) {
    const auto appNumber = Numbers::TryParse<int>(appId);
    if (!appNumber || userId.empty()) return kInvalidArgument;
    // The account cannot change inside a room, since the announcements and the authorization rest
    // on its user.
    if (room_) return kWrongState;
    account_ = {*appNumber, userId};
    return kOk;
}

int LoopbackVoiceService::Uninit() {
    if (!account_) return kWrongState;
    // Its code is ignored, as there may be no room. If there was one, the next Poll still reports
    // the exit.
    ExitRoom();
    CancelRecording();
    account_.reset();
    recordingAuth_.clear();
    blocked_.clear();
    return kOk;
}

void LoopbackVoiceService::Poll() {
    if (recording_ && Listen()) StopRecording();
    // The queue is taken out before it is run, so what a handler queues waits for the next Poll
    // and cannot keep this loop going.
    for (const auto& event : std::exchange(events_, {})) Guard(event);
    MixMembers();
}

void LoopbackVoiceService::SetPaused(bool paused) {
    // Takes in what was heard so far under the old state: speech from before a pause is kept, and
    // sound from during one is dropped.
    if (recording_) Listen();
    paused_ = paused;
    MixMembers();
}

// There is no operator to share a key with, so the buffer only names whom it is for.
std::string LoopbackVoiceService::MakeAuthBuffer(int appId, const std::string& roomId, const std::string& userId,
                                                 const std::string& /*key*/) const {
    return fmt::format("{}\n{}\n{}", appId, roomId, userId);
}

bool LoopbackVoiceService::Authorizes(const std::string& authBuffer, const std::string& roomId) const {
    // The buffer has to match whole: for application 7, room "a" and user "bob" it is those three,
    // joined by line breaks.
    return account_ && authBuffer == MakeAuthBuffer(account_->appId, roomId, account_->userId, {});
}

int LoopbackVoiceService::EnterRoom(const std::string& roomId, RoomType type, const std::string& authBuffer) {
    if (!account_ || room_) return kWrongState;
    if (roomId.empty()) return kInvalidArgument;
    if (Authorizes(authBuffer, roomId)) {
        room_ = {roomId, type};
        events_.push_back([this] { roomEntered({}); });
        AnnounceRoom();
    } else {
        // A refusal also returns kOk; the caller learns of it only through roomEntered.
        events_.push_back([this] { roomEntered({kNotAuthorized, "the application or the user is another"}); });
    }
    return kOk;
}

void LoopbackVoiceService::AnnounceRoom() {
    // The user is listed too, so the entry is announced even when the room has no other members.
    std::vector<std::string> present{account_->userId}, sending;
    if (micOn_) sending = present;
    for (const auto& [userId, member] : members_) {
        if (!IsInRoom(member.roomId)) continue;
        present.push_back(userId);
        if (member.speech) sending.push_back(userId);
    }
    Announce(kEntered, std::move(present));
    if (!sending.empty()) Announce(kBeganSending, std::move(sending));
}

void LoopbackVoiceService::Announce(MemberChange change, std::vector<std::string> userIds) {
    events_.push_back([this, change, userIds = std::move(userIds)] { membersChanged(change, userIds); });
}

int LoopbackVoiceService::ExitRoom() {
    if (!room_) return kWrongState;
    LeaveRoom();
    events_.push_back([this] { roomExited(); });
    return kOk;
}

void LoopbackVoiceService::LeaveRoom() {
    room_.reset();
    // At once, rather than at the next Poll, so that the members do not go on talking until then.
    MixMembers();
}

std::optional<VoiceService::RoomType> LoopbackVoiceService::CurrentRoomType() const {
    return room_ ? std::optional(room_->type) : std::nullopt;
}

int LoopbackVoiceService::ChangeRoomType(RoomType type) {
    if (!room_) return kWrongState;
    room_->type = type;
    events_.push_back([this] { roomTypeChanged({}); });
    return kOk;
}

int LoopbackVoiceService::SetRangeMode(RangeMode mode) {
    rangeMode_ = mode;
    return kOk;
}

int LoopbackVoiceService::SetTeam(int teamId) {
    teamId_ = teamId;
    return kOk;
}

int LoopbackVoiceService::SetBlocked(const std::string& userId, bool blocked) {
    if (!account_) return kWrongState;
    if (userId.empty()) return kInvalidArgument;
    blocked_.erase(userId);
    if (blocked) blocked_.insert(userId);
    return kOk;
}

void LoopbackVoiceService::EnableMic(bool enabled) {
    // The setting is kept outside a room as well, and AnnounceRoom reports it on entry. Setting
    // the same value again announces nothing.
    if (std::exchange(micOn_, enabled) != enabled && room_)
        Announce(enabled ? kBeganSending : kEndedSending, {account_->userId});
}

void LoopbackVoiceService::SetMicVolume(int volume) {
    micVolume_ = std::clamp(volume, 0, kMaxVolume);
}

void LoopbackVoiceService::SetSpeakerVolume(int volume) {
    speakerVolume_ = std::clamp(volume, 0, kMaxVolume);
}

void LoopbackVoiceService::MixMembers() {
    for (auto& [userId, member] : members_) {
        const bool isInRange = rangeMode_ == RangeMode::Everyone || member.teamId == teamId_;
        const bool isHeard =
            speakerOn_ && !paused_ && IsInRoom(member.roomId) && isInRange && !blocked_.contains(userId);
        const auto sound = isHeard && member.speech ? member.speech->LoadedSound() : nullptr;
        // A clip whose sound is not there yet leaves the member silent, and each later mix asks
        // for it again.
        if (!sound) {
            member.playback.reset();
            continue;
        }
        // A playback is kept from one mix to the next, so the speech goes on where it was; only a
        // member who fell silent starts from the beginning.
        if (!member.playback) member.playback.emplace(sound).SetLooping(true);
        member.playback->SetGain(GainOf(speakerVolume_));
        member.playback->Play();
    }
}

int LoopbackVoiceService::StartRecording(const std::string& filePath, const std::string& /*language*/) {
    if (!account_ || recording_) return kWrongState;
    // Recording is authorized like a room of the name "0", so the buffer set for it must have been
    // made with that name.
    if (!Authorizes(recordingAuth_, "0")) return kNotAuthorized;
    auto microphone = Microphone::Open();
    if (!microphone) return kNoMicrophone;
    recording_ = Recording{filePath, std::move(microphone)};
    return kOk;
}

bool LoopbackVoiceService::Listen() {
    // In samples: a limit of 10000 ms is 160000 of them.
    const auto limit = Math::TruncateToInt<size_t>(maxRecordingMs_ / 1000.0 * Microphone::kRate);
    std::vector<std::int16_t>& values = recording_->heard.values;
    // The microphone is emptied even during a pause or beyond the limit, so that unwanted sound
    // does not turn up in a later call.
    for (const std::int16_t value : recording_->microphone->Take()) {
        if (!paused_ && values.size() < limit)
            values.push_back(Math::TruncateToInt<std::int16_t>(value * GainOf(micVolume_)));
    }
    return values.size() >= limit;
}

int LoopbackVoiceService::StopRecording() {
    if (!recording_) return kWrongState;
    // Fetches what came in since the last Poll, which would be missing from the end of the
    // recording.
    Listen();
    // Moved out first, so the service is free for another recording, and the microphone closes
    // when this function returns.
    const Recording recording = *std::exchange(recording_, std::nullopt);
    Recognition result{.code = kRecordingTooShort};
    if (recording.heard.Seconds() >= kShortestRecordingSeconds) {
        try {
            Files::Replace(recording.filePath, recording.heard.EncodeWav());
            // A written file still reports kNotSupported, along with its path, since nothing here
            // recognizes speech.
            result = {.code = kNotSupported, .filePath = recording.filePath};
        } catch (const FileError& error) {
            Debug::LogError(error.what());
            result = {.code = kCannotWrite};
        }
    }
    events_.push_back([this, result] { recognized(result); });
    return kOk;
}

int LoopbackVoiceService::CancelRecording() {
    // Closes the microphone and drops the samples, with no file written and no result queued.
    return std::exchange(recording_, std::nullopt) ? kOk : kWrongState;
}

}  // namespace Engine
